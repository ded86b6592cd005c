// Moves an object along authored waypoints (offsets from where it starts) in an
// endless smooth loop; the speed and the duration can change while it plays,
// which restarts the path from its first waypoint.
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "framework/ui/LocalPathLoop.h"

namespace QXPackage {

class PathMove : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.PathMove";

    std::vector<glm::vec3> waypoint;
    float duration = 1;
    bool isRealtime = false;
    float speedMultiplier = 1;
    bool startWithEnable = true;
    bool isWaypointEditMode = false;

    void Awake() override { Init(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Init();
    void MakeTween();
    void PlayTween();
    void PauseTween() { _playing = false; }
    void ChangeSpeedMultiplier(float multiplier);
    void ChangeDuration(float seconds);
    bool playing() const { return _playing; }
    // The length of one lap at the present speed.
    float LapTime() const { return _loop.duration(); }

    template <class V>
    void Fields(V& v) {
        v("waypoint", waypoint);
        v("duration", duration);
        v("isRealtime", isRealtime);
        v("speedMultiplier", speedMultiplier);
        v("startWithEnable", startWithEnable);
        v("isWaypointEditMode", isWaypointEditMode);
    }

private:
    void Remake();
    LocalPathLoop _loop;
    bool _made = false;
    bool _playing = false;
    float _elapsed = 0;
};

}  // namespace QXPackage
