// Shared body of the colour waves: a row of images or sprites coloured from one
// gradient, each target `timeInterval` further along the curve and the gradient
// than the one before it, so the colour runs along the row. Missing entries of
// `targets` are skipped; an empty row logs once.
#pragma once

#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/AnimationCurveExtension.h"
#include "framework/CurveClock.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

template <class Target>
class ColorWaveUpdatable : public UpdatableBehaviour {
public:
    std::vector<engine::Ref<Target>> targets;
    engine::AnimationCurve animCurve;
    engine::Gradient gradient;
    float timeScale = 1;
    float timeInterval = 0.1f;
    bool isRealtime = false;
    float startTime = 0;

    void PresetCurve0() { AnimationCurveExtension::PresetCurve(animCurve, 0); }
    void PresetCurve1() { AnimationCurveExtension::PresetCurve(animCurve, 1); }
    void PresetCurve2() { AnimationCurveExtension::PresetCurve(animCurve, 2); }
    void PresetCurve3() { AnimationCurveExtension::PresetCurve(animCurve, 3); }

    void DoOnEnable() override {
        startTime = CurveClock::Now(isRealtime);
        if (targets.empty() && !_missingLogged) {
            _missingLogged = true;
            engine::Log::Warningf("colour wave on '{}' has no targets", sceneObject()->name());
        }
    }
    void OnUpdate(float, float, float currentTime, float currentRealTime) override {
        float elapsed = (isRealtime ? currentRealTime : currentTime) - startTime;
        for (size_t i = 0; i < targets.size(); ++i) {
            if (!targets[i]) continue;
            float shift = timeInterval * static_cast<float>(i);
            targets[i]->color =
                gradient.Evaluate(CurveClock::Frac(shift + animCurve.Evaluate(elapsed + shift) * timeScale));
        }
    }
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("targets", targets);
        v("animCurve", animCurve);
        v("gradient", gradient);
        v("timeScale", timeScale);
        v("timeInterval", timeInterval);
        v("isRealtime", isRealtime);
        v("startTime", startTime);
    }

private:
    bool _missingLogged = false;
};

}  // namespace QXPackage
