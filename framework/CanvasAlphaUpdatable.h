// Fades a canvas group by a curve (not clamped) while enabled.
#pragma once

#include <string_view>

#include "engine/core/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

// Awake finds the group, DoOnEnable restarts the curve and OnUpdate writes the alpha; the fixed
// and late updates have nothing to do.
class CanvasAlphaUpdatable : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.CanvasAlphaUpdatable";

    engine::Ref<engine::CanvasGroup> target;
    engine::AnimationCurve animCurve;
    // Multiplies the elapsed time: 2 plays the curve twice as fast, 0 holds it at time 0.
    float timeScale = 1;
    // Read both on enabling and on each update, so changing it in between would subtract a time of
    // one clock from the other's.
    bool isRealtime = false;
    // Overwritten on each enable, so a value set through Fields lasts only until then.
    float startTime = 0;

    void PresetCurve0() { PresetCurve(0); }
    void PresetCurve1() { PresetCurve(1); }
    void PresetCurve2() { PresetCurve(2); }
    void PresetCurve3() { PresetCurve(3); }
    void SetTarget();

    void Awake() override { SetTarget(); }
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
        v("startTime", startTime);
    }

private:
    void PresetCurve(int type);
};

}  // namespace QXPackage
