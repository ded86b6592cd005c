/*
 * Flips through sprites by turning scaled time since enabling into a curve value and that value
 * into a frame index. Enabling restarts the clock and shows a frame at once; later updates touch
 * the image only when the index changes.
 */
#include "framework/ImageSeqUpdatable.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/AnimationCurveExtension.h"
#include "framework/CurveClock.h"

namespace QXPackage {

ENGINE_REFLECT(ImageSeqUpdatable) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("PresetCurve0", &ImageSeqUpdatable::PresetCurve0);
    type.Method("SetTarget", &ImageSeqUpdatable::SetTarget);
}

void ImageSeqUpdatable::PresetCurve(int type) {
    AnimationCurveExtension::PresetCurve(animCurve, type);
}

void ImageSeqUpdatable::SetTarget() {
    if (!target) target = GetComponent<engine::Image>();
}

void ImageSeqUpdatable::DoOnEnable() {
    startTime = CurveClock::Now(isRealtime);
    // Shown directly because _oldIndex becomes 0 below, so OnUpdate would skip frame 0 and leave
    // the previous sprite on the image.
    if (target && !seq.empty()) target->sprite = seq[0];
    _oldIndex = 0;
    OnUpdate(0, 0, engine::Time::time(), engine::Time::realtimeSinceStartup());
}

void ImageSeqUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime) {
    if (!target || seq.empty()) return;
    float t = ((isRealtime ? currentRealTime : currentTime) - startTime) * timeScale;
    // The cast drops the fraction before the clamp: with four sprites, 2.9 gives 2, 7.2 gives 3
    // and -3.5 gives 0. The empty check above keeps the upper bound from falling below zero.
    int index = std::clamp(int(animCurve.Evaluate(t)), 0, int(seq.size()) - 1);
    if (index == _oldIndex) return;
    _oldIndex = index;
    target->sprite = seq[size_t(index)];
}

}  // namespace QXPackage
