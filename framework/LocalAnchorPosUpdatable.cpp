/*
 * Slides a UI element between two offsets from a stored base position, blending by the curve's
 * value at the scaled time since enabling. The base is captured only by SetIniPosition, not on
 * waking or enabling.
 */
#include "framework/LocalAnchorPosUpdatable.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "framework/AnimationCurveExtension.h"
#include "framework/CurveClock.h"

namespace QXPackage {

ENGINE_REFLECT(LocalAnchorPosUpdatable) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("PresetCurve0", &LocalAnchorPosUpdatable::PresetCurve0);
    type.Method("SetIniPosition", &LocalAnchorPosUpdatable::SetIniPosition);
}

void LocalAnchorPosUpdatable::PresetCurve(int type) {
    AnimationCurveExtension::PresetCurve(animCurve, type);
}

void LocalAnchorPosUpdatable::SetIniPosition() {
    if (!target) target = GetComponent<engine::RectTransform>();
    // Takes the position the element has at this moment, so call it while the element is at rest,
    // not partway through the animation.
    if (target) initPositon = glm::vec3(target->anchoredPosition, 0);
}

void LocalAnchorPosUpdatable::Awake() {
    if (!target) target = GetComponent<engine::RectTransform>();
}

void LocalAnchorPosUpdatable::DoOnEnable() {
    startTime = CurveClock::Now(isRealtime);
}

void LocalAnchorPosUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime) {
    if (!target) return;
    float elapsed = (isRealtime ? currentRealTime : currentTime) - startTime;
    // Clamping keeps the element between the two offsets even where the curve overshoots.
    float f = std::clamp(animCurve.Evaluate(elapsed * timeScale), 0.0f, 1.0f);
    // With base x 100, offsets -20 and 20 and f 0.75, x becomes 100 - 20 + 40 * 0.75 = 110.
    glm::vec3 p = initPositon + position0 + (position1 - position0) * f;
    target->anchoredPosition = {p.x, p.y};
}

}  // namespace QXPackage
