#include "framework/SpriteColorUpdatable.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/AnimationCurveExtension.h"
#include "framework/CurveClock.h"

namespace QXPackage {

ENGINE_REFLECT(SpriteColorUpdatable) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("PresetCurve0", &SpriteColorUpdatable::PresetCurve0);
    type.Method("SetTarget", &SpriteColorUpdatable::SetTarget);
}

void SpriteColorUpdatable::PresetCurve(int type) {
    AnimationCurveExtension::PresetCurve(animCurve, type);
}

void SpriteColorUpdatable::SetTarget() {
    if (!target) target = GetComponent<engine::SpriteRenderer>();
}

void SpriteColorUpdatable::DoOnEnable() {
    startTime = CurveClock::Now(isRealtime);
}

void SpriteColorUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime) {
    if (!target) return;
    float t = ((isRealtime ? currentRealTime : currentTime) - startTime) * timeScale;
    target->color = gradient.Evaluate(animCurve.Evaluate(t));
}

}  // namespace QXPackage
