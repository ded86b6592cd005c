// Moves a UI element's anchored position along a curve between two offsets
// from its initial position while enabled.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class LocalAnchorPosUpdatable : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.LocalAnchorPosUpdatable";

    // Filled from the same object when unset; OnUpdate does nothing without it.
    engine::Ref<engine::RectTransform> target;
    // Its value is the blend between the offsets: 0 gives position0, 1 gives position1.
    engine::AnimationCurve animCurve;
    float timeScale = 1;
    // Read both on enabling and on each update, so change it only while disabled; otherwise
    // startTime belongs to the other clock.
    bool isRealtime = false;
    bool isRandomStart = false;
    // Reset on each enable, which restarts the motion from the curve's beginning.
    float startTime = 0;
    // Both offsets are relative to initPositon, not to the element's current position; their z has
    // no effect on the anchored position.
    glm::vec3 position0{0};
    glm::vec3 position1{0};
    // Stays at zero, or at its stored value, until SetIniPosition captures the element's position.
    glm::vec3 initPositon{0};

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
    // Replaces the scale rather than multiplying it: 2 followed by 3 gives 3. It applies to the
    // whole time since startTime.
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
        v("position0", position0);
        v("position1", position1);
        v("initPositon", initPositon);
    }

private:
    void PresetCurve(int type);
};

}  // namespace QXPackage
