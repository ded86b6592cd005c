// Turns its target's local Euler angles by one curve per axis (not clamped)
// added to the initial angles, while enabled.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Transform.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

// Awake settles the target, each enabling restarts the clock and OnUpdate writes the angles.
// initRot is taken from the target only by SetIniPosition; without that call the stored value is
// the base.
class AngleUpdatable : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.AngleUpdatable";

    // When empty, Awake or SetIniPosition puts the component's own transform here.
    engine::Ref<engine::Transform> target;
    engine::AnimationCurve xCurve, yCurve, zCurve;
    float timeScale = 1;
    bool isRealtime = false;
    bool isRandomStart = false;
    // Overwritten by DoOnEnable, on the clock that isRealtime selects.
    float startTime = 0;
    glm::vec3 initRot{0};

    void SetIniPosition();

    void Awake() override;
    void DoOnEnable() override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}
    // Rescales the whole elapsed time: at 3 units elapsed, going from 1 to 2 moves the curve
    // position from 3 to 6.
    void ChangeSpeed(float multiplier) override { timeScale = multiplier; }

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("target", target);
        v("xCurve", xCurve);
        v("yCurve", yCurve);
        v("zCurve", zCurve);
        v("timeScale", timeScale);
        v("isRealtime", isRealtime);
        v("isRandomStart", isRandomStart);
        v("startTime", startTime);
        v("initRot", initRot);
    }
};

}  // namespace QXPackage
