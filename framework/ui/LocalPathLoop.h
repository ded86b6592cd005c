// A smooth path through local waypoints (a Catmull-Rom curve in 3D, each span
// drawn as 10 straight segments) walked at an even speed over a duration and
// restarted from its first waypoint at the end, for ever: the endless path
// loop that hovering and path-following objects play.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace QXPackage {

class LocalPathLoop {
public:
    static constexpr int Resolution = 10;

    void Make(const std::vector<glm::vec3>& waypoints, float duration);
    // The point after `elapsed` seconds of play (looping).
    glm::vec3 At(float elapsed) const;
    bool empty() const { return _samples.empty(); }
    float duration() const { return _duration; }
    const std::vector<glm::vec3>& samples() const { return _samples; }

private:
    std::vector<glm::vec3> _samples;
    std::vector<float> _lengths;  // running length at each sample
    float _duration = 1;
};

}  // namespace QXPackage
