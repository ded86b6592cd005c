// Shared body of the label colour animators: while enabled, a label's colour
// runs through a gradient once per time unit (the curve is kept for designers
// but not used). The target is the matching component on the same object
// unless set; without one the animator logs once and does nothing.
#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/AnimationCurveExtension.h"
#include "framework/CurveClock.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

template <class Target>
class GradientCycleUpdatable : public UpdatableBehaviour {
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
    void DoOnEnable() override {
        startTime = CurveClock::Now(isRealtime);
        if (!target && !_missingLogged) {
            _missingLogged = true;
            engine::Log::Warningf("colour animator on '{}' has no label to colour", sceneObject()->name());
        }
    }
    void OnUpdate(float, float, float currentTime, float currentRealTime) override {
        if (!target) return;
        float t = ((isRealtime ? currentRealTime : currentTime) - startTime) * timeScale;
        target->color = gradient.Evaluate(CurveClock::Frac(t));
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

private:
    bool _missingLogged = false;
};

}  // namespace QXPackage
