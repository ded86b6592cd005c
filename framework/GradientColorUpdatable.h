// Shared body of the colour animators that drive one target's colour from a
// gradient while enabled: the settings designers author, the target found on
// the same object unless set, and the update that colours the target at the
// gradient position a derived animator reads from the scaled time since enable.
#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Gradient.h"
#include "engine/core/SceneObject.h"
#include "framework/AnimationCurveExtension.h"
#include "framework/CurveClock.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

template <class Target>
class GradientColorUpdatable : public UpdatableBehaviour {
public:
    using TargetType = Target;

    engine::Ref<Target> target;
    engine::AnimationCurve animCurve;
    engine::Gradient gradient;
    float timeScale = 1;
    bool isRealtime = false;
    float startTime = 0;

    void PresetCurve0() { AnimationCurveExtension::PresetCurve(animCurve, 0); }
    void PresetCurve1() { AnimationCurveExtension::PresetCurve(animCurve, 1); }
    void PresetCurve2() { AnimationCurveExtension::PresetCurve(animCurve, 2); }
    void PresetCurve3() { AnimationCurveExtension::PresetCurve(animCurve, 3); }
    void SetTarget() {
        if (!target) target = this->template GetComponent<Target>();
    }

    void Awake() override { SetTarget(); }
    void DoOnEnable() override { startTime = CurveClock::Now(isRealtime); }
    void OnUpdate(float, float, float currentTime, float currentRealTime) override {
        if (!target) return;
        float t = ((isRealtime ? currentRealTime : currentTime) - startTime) * timeScale;
        target->color = gradient.Evaluate(GradientPosition(t));
    }
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("target", target);
        v("animCurve", animCurve);
        v("gradient", gradient);
        v("timeScale", timeScale);
        v("isRealtime", isRealtime);
        v("startTime", startTime);
    }

protected:
    // Where on the gradient the target stands after t scaled seconds.
    virtual float GradientPosition(float t) const = 0;
};

}  // namespace QXPackage
