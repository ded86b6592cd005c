/*
 * Converts elapsed time into a local position. DoOnEnable fixes the start time, OnUpdate works out
 * the evaluation time from it, and Apply reads the curve and moves the target.
 */
#include "framework/LocalPosUpdatable.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "framework/AnimationCurveExtension.h"
#include "framework/CurveClock.h"

namespace QXPackage {

ENGINE_REFLECT(LocalPosUpdatable) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("PresetCurve0", &LocalPosUpdatable::PresetCurve0);
    type.Method("PresetCurve1", &LocalPosUpdatable::PresetCurve1);
    type.Method("PresetCurve2", &LocalPosUpdatable::PresetCurve2);
    type.Method("PresetCurve3", &LocalPosUpdatable::PresetCurve3);
    type.Method("SetIniPosition", &LocalPosUpdatable::SetIniPosition);
    type.Method("SetIniPositionSelf", &LocalPosUpdatable::SetIniPositionSelf);
}

void LocalPosUpdatable::PresetCurve(int type) {
    AnimationCurveExtension::PresetCurve(animCurve, type);
}

void LocalPosUpdatable::SetIniPosition() {
    if (!target) target = transform();
    initPositon = target->localPosition();
}

void LocalPosUpdatable::SetIniPositionSelf() {
    target = transform();
    initPositon = target->localPosition();
}

void LocalPosUpdatable::Awake() {
    if (!target) target = transform();
}

void LocalPosUpdatable::DoOnEnable() {
    if (ignoreStartTime) {
        // Elapsed time is then the clock itself, so copies with equal settings and pause time move
        // in step whenever they were enabled.
        startTime = 0;
        return;
    }
    startTime = CurveClock::Now(isRealtime);
    // An earlier start makes the curve begin partway: at time 10 with 3 drawn, startTime is 7 and
    // 3 seconds count as elapsed.
    if (isRandomStart) startTime -= CurveClock::RandomUpTo(CurveClock::LastKeyTime(animCurve));
}

void LocalPosUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime) {
    float elapsed = (isRealtime ? currentRealTime : currentTime) - startTime;
    Apply(timeScale * (shiftTime + elapsed - _pauseTime));
}

void LocalPosUpdatable::Apply(float t) {
    if (!target) return;
    float f = std::clamp(animCurve.Evaluate(t), 0.0f, 1.0f);
    // The offsets add to the initial position: 2 with offsets 0 and 4 gives 4 at f = 0.5.
    target->setLocalPosition(initPositon + position0 + (position1 - position0) * f);
}

}  // namespace QXPackage
