/*
 * Drives a canvas group's alpha from a curve: enabling the component notes the start time, and
 * each update evaluates the curve at the scaled time passed since then.
 */
#include "framework/CanvasAlphaUpdatable.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/AnimationCurveExtension.h"
#include "framework/CurveClock.h"

namespace QXPackage {

ENGINE_REFLECT(CanvasAlphaUpdatable) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("PresetCurve0", &CanvasAlphaUpdatable::PresetCurve0);
    type.Method("SetTarget", &CanvasAlphaUpdatable::SetTarget);
}

void CanvasAlphaUpdatable::PresetCurve(int type) {
    AnimationCurveExtension::PresetCurve(animCurve, type);
}

// A group that is already assigned is kept; otherwise the component looks on its own object.
void CanvasAlphaUpdatable::SetTarget() {
    if (!target) target = GetComponent<engine::CanvasGroup>();
}

void CanvasAlphaUpdatable::DoOnEnable() {
    startTime = CurveClock::Now(isRealtime);
}

void CanvasAlphaUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime) {
    if (!target) return;
    // Start and current time must come from the same clock. A start of 10, a time of 12 and a
    // timeScale of 0.5 evaluate the curve at 1.
    float t = ((isRealtime ? currentRealTime : currentTime) - startTime) * timeScale;
    target->alpha = animCurve.Evaluate(t);
}

}  // namespace QXPackage
