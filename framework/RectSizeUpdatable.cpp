/*
 * Drives a UI element's sizeDelta from a curve: enabling records a start time, and each update
 * turns the time since then into a blend between scale0 and scale1. The two save methods capture
 * those end sizes from the target's present size.
 */
#include "framework/RectSizeUpdatable.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "framework/AnimationCurveExtension.h"
#include "framework/CurveClock.h"

namespace QXPackage {

ENGINE_REFLECT(RectSizeUpdatable) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("PresetCurve0", &RectSizeUpdatable::PresetCurve0);
    type.Method("SaveToStart", &RectSizeUpdatable::SaveToStart);
    type.Method("SaveToEnd", &RectSizeUpdatable::SaveToEnd);
}

void RectSizeUpdatable::PresetCurve(int type) {
    AnimationCurveExtension::PresetCurve(animCurve, type);
}

void RectSizeUpdatable::SaveToStart() {
    if (target) scale0 = target->sizeDelta;
}

void RectSizeUpdatable::SaveToEnd() {
    if (target) scale1 = target->sizeDelta;
}

void RectSizeUpdatable::Awake() {
    if (!target) target = GetComponent<engine::RectTransform>();
}

void RectSizeUpdatable::DoOnEnable() {
    startTime = CurveClock::Now(isRealtime);
    // An offset of 2 makes the elapsed time begin near -2, so the curve is first sampled before
    // its zero.
    if (isRandomStart) startTime += CurveClock::RandomUpTo(CurveClock::LastKeyTime(animCurve));
}

void RectSizeUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime) {
    if (!target) return;
    float elapsed = (isRealtime ? currentRealTime : currentTime) - startTime;
    // Curve values outside 0 to 1 are cut off, so the size never overshoots. With widths 100 and
    // 200, 0.25 gives 125 and 1.2 gives 200.
    float f = std::clamp(animCurve.Evaluate(elapsed * timeScale), 0.0f, 1.0f);
    glm::vec2 size = scale0 + (scale1 - scale0) * f;
    eval = glm::vec3(size, 0);
    target->sizeDelta = size;
}

}  // namespace QXPackage
