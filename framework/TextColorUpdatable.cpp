#include "framework/TextColorUpdatable.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/AnimationCurveExtension.h"
#include "framework/CurveClock.h"

namespace QXPackage {

ENGINE_REFLECT(TextColorUpdatable) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("PresetCurve0", &TextColorUpdatable::PresetCurve0);
    type.Method("SetTarget", &TextColorUpdatable::SetTarget);
}

void TextColorUpdatable::PresetCurve(int type) {
    AnimationCurveExtension::PresetCurve(animCurve, type);
}

void TextColorUpdatable::SetTarget() {
    if (!target) target = GetComponent<engine::Text>();
}

void TextColorUpdatable::DoOnEnable() {
    startTime = CurveClock::Now(isRealtime);
}

void TextColorUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime) {
    if (!target) return;
    float t = ((isRealtime ? currentRealTime : currentTime) - startTime) * timeScale;
    target->color = gradient.Evaluate(CurveClock::Frac(t));
}

}  // namespace QXPackage
