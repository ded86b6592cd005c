// Resizes a UI element along a curve between two sizes while enabled.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

// The size is recomputed from the start time on every update instead of being accumulated, so a
// skipped frame causes no drift.
class RectSizeUpdatable : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.RectSizeUpdatable";

    // When left empty, Awake takes the RectTransform found through GetComponent; if there is none,
    // updates and saves do nothing.
    engine::Ref<engine::RectTransform> target;
    engine::AnimationCurve animCurve;
    // Multiplies elapsed time, not the curve's value: at 2, a one-second curve finishes in half a
    // second.
    float timeScale = 1;
    // Picks the clock for both the start time and the updates; changing it while enabled would
    // subtract times of different clocks.
    bool isRealtime = false;
    bool isRandomStart = false;
    // Overwritten on each enable.
    float startTime = 0;
    glm::vec2 scale0{1};
    glm::vec2 scale1{1};
    // The last size applied, with z at 0; written by OnUpdate and not read back there.
    glm::vec3 eval{0};

    void PresetCurve0() { PresetCurve(0); }
    void PresetCurve1() { PresetCurve(1); }
    void PresetCurve2() { PresetCurve(2); }
    void PresetCurve3() { PresetCurve(3); }
    void SaveToStart();
    void SaveToEnd();

    void Awake() override;
    void DoOnEnable() override;
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("target", target);
        v("animCurve", animCurve);
        v("timeScale", timeScale);
        v("isRealtime", isRealtime);
        v("isRandomStart", isRandomStart);
        v("startTime", startTime);
        v("scale0", scale0);
        v("scale1", scale1);
        v("eval", eval);
    }

private:
    void PresetCurve(int type);
};

}  // namespace QXPackage
