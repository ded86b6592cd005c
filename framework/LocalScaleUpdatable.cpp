/*
 * Computes the target's scale from elapsed time. SetInitScale stores the base scale, DoOnEnable
 * sets the start time and runs one update straight away, and OnUpdate multiplies the curve's
 * result by the base scale.
 */
#include "framework/LocalScaleUpdatable.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/AnimationCurveExtension.h"
#include "framework/CurveClock.h"

namespace QXPackage {

ENGINE_REFLECT(LocalScaleUpdatable) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("PresetCurve0", &LocalScaleUpdatable::PresetCurve0);
    type.Method("SetInitScale", &LocalScaleUpdatable::SetInitScale);
    type.Method("SetInitScaleSelf", &LocalScaleUpdatable::SetInitScaleSelf);
}

void LocalScaleUpdatable::PresetCurve(int type) {
    AnimationCurveExtension::PresetCurve(animCurve, type);
}

void LocalScaleUpdatable::SetInitScale() {
    if (!target) target = transform();
    initScale = target->localScale();
}

void LocalScaleUpdatable::SetInitScaleSelf() {
    target = transform();
    initScale = target->localScale();
}

void LocalScaleUpdatable::Awake() {
    if (!target) target = transform();
}

void LocalScaleUpdatable::DoOnEnable() {
    startTime = CurveClock::Now(isRealtime);
    // At time 10 with 3 drawn, startTime is 13, so the curve is first evaluated at -3 when
    // timeScale is 1.
    if (isRandomStart) startTime += CurveClock::RandomUpTo(CurveClock::LastKeyTime(animCurve));
    // Applied at once, so the target does not keep its old scale until the next update.
    OnUpdate(0, 0, engine::Time::time(), engine::Time::realtimeSinceStartup());
}

void LocalScaleUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime) {
    if (!target) return;
    float elapsed = (isRealtime ? currentRealTime : currentTime) - startTime;
    float f = std::clamp(animCurve.Evaluate(elapsed * timeScale), 0.0f, 1.0f);
    eval = scale0 + (scale1 - scale0) * f;
    // Multiplied per component: 0.5 times an initial 2 gives 1.
    target->setLocalScale(eval * initScale);
}

}  // namespace QXPackage
