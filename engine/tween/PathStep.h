// A step that carries a transform along a smooth path through waypoints: a
// Catmull-Rom curve in full 3D from where the transform stands when the step
// begins through each waypoint in turn (a first waypoint at the start position
// is not repeated). Each span between two waypoints is drawn as `resolution`
// straight segments, and the transform moves along them at an even speed.
// With a look-ahead of 0 or more the transform faces the point that far ahead
// on the path (as a share of the path); the waypoint callback hears the index
// of each waypoint as it is reached (0 at the start).
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/TweenStep.h"

namespace engine {

class Transform;

struct PathOptions {
    int resolution = 10;
    float lookAhead = -1;  // below 0: the rotation is left alone
    std::function<void(int)> onWaypoint;
};

class PathStep : public TweenStep {
public:
    PathStep(Transform* t, std::vector<glm::vec3> waypoints, float seconds, PathOptions options = {});

    static glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                const glm::vec3& p3, float t);
    // The drawn path (filled when the step begins) and the point at a share of its length.
    const std::vector<glm::vec3>& samples() const { return _samples; }
    glm::vec3 PointAt(float share) const;

    void Begin() override;
    void Apply(float progress) override;

private:
    Ref<Transform> _transform;
    std::vector<glm::vec3> _waypoints;
    PathOptions _options;
    std::vector<glm::vec3> _samples;
    std::vector<float> _lengths;     // distance along the path at each sample
    std::vector<float> _waypointAt;  // distance along the path at each waypoint
    int _reached = -1;
};

}  // namespace engine
