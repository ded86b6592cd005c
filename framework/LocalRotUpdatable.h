// Turns its target's local Euler angles along a curve between two offsets from
// the initial angles while enabled.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Transform.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

// Each update sets all three angles from the curve, so a rotation given to the target elsewhere
// lasts only until the next one.
class LocalRotUpdatable : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.LocalRotUpdatable";

    engine::Ref<engine::Transform> target;
    engine::AnimationCurve animCurve;
    float timeScale = 1;
    // Selects the clock read on enable and the one compared with it in OnUpdate.
    bool isRealtime = false;
    bool isRandomStart = false;
    float startTime = 0;
    // Offsets added to initRot, reached where the curve gives 0 and 1; curve values beyond that
    // range are clamped.
    glm::vec3 rot0{0};
    glm::vec3 rot1{0};
    // Zero or the authored angles unless SetIniPosition is called; enabling does not read the
    // target.
    glm::vec3 initRot{0};

    void PresetCurve0() { PresetCurve(0); }
    void PresetCurve1() { PresetCurve(1); }
    void PresetCurve2() { PresetCurve(2); }
    void PresetCurve3() { PresetCurve(3); }
    void SetIniPosition();

    void Awake() override;
    void DoOnEnable() override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}
    // Applies to the time already elapsed too, so a change in mid-run moves the place on the curve
    // at once.
    void ChangeSpeed(float multiplier) override { timeScale = multiplier; }

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("target", target);
        v("animCurve", animCurve);
        v("timeScale", timeScale);
        v("isRealtime", isRealtime);
        v("isRandomStart", isRandomStart);
        v("startTime", startTime);
        v("rot0", rot0);
        v("rot1", rot1);
        v("initRot", initRot);
    }

private:
    void PresetCurve(int type);
};

}  // namespace QXPackage
