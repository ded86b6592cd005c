#include "framework/ImageColorUpdatable.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/AnimationCurveExtension.h"
#include "framework/CurveClock.h"

namespace QXPackage {

ENGINE_REFLECT(ImageColorUpdatable) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("PresetCurve0", &ImageColorUpdatable::PresetCurve0);
    type.Method("SetTarget", &ImageColorUpdatable::SetTarget);
}

void ImageColorUpdatable::PresetCurve(int type) {
    AnimationCurveExtension::PresetCurve(animCurve, type);
}

void ImageColorUpdatable::SetTarget() {
    if (!target) target = GetComponent<engine::Image>();
}

void ImageColorUpdatable::DoOnEnable() {
    startTime = CurveClock::Now(isRealtime);
    OnUpdate(0, 0, engine::Time::time(), engine::Time::realtimeSinceStartup());
}

void ImageColorUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime) {
    if (!target) return;
    float t = ((isRealtime ? currentRealTime : currentTime) - startTime) * timeScale;
    target->color = gradient.Evaluate(CurveClock::Frac(animCurve.Evaluate(t)));
}

}  // namespace QXPackage
