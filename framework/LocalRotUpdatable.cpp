/*
 * Computes local Euler angles from elapsed time. DoOnEnable only sets the start time; the target
 * first turns at the next OnUpdate, which evaluates the curve with the pause time taken off.
 */
#include "framework/LocalRotUpdatable.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "framework/AnimationCurveExtension.h"
#include "framework/CurveClock.h"

namespace QXPackage {

ENGINE_REFLECT(LocalRotUpdatable) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("PresetCurve0", &LocalRotUpdatable::PresetCurve0);
    type.Method("SetIniPosition", &LocalRotUpdatable::SetIniPosition);
}

void LocalRotUpdatable::PresetCurve(int type) {
    AnimationCurveExtension::PresetCurve(animCurve, type);
}

void LocalRotUpdatable::SetIniPosition() {
    if (!target) target = transform();
    initRot = target->localEulerAngles();
}

void LocalRotUpdatable::Awake() {
    if (!target) target = transform();
}

void LocalRotUpdatable::DoOnEnable() {
    startTime = CurveClock::Now(isRealtime);
    if (isRandomStart) startTime -= CurveClock::RandomUpTo(CurveClock::LastKeyTime(animCurve));
}

void LocalRotUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime) {
    if (!target) return;
    float elapsed = (isRealtime ? currentRealTime : currentTime) - startTime;
    float f = std::clamp(animCurve.Evaluate(timeScale * (elapsed - _pauseTime)), 0.0f, 1.0f);
    // Each angle is interpolated on its own, not by the shortest way: from 0 to 350 it passes 175
    // at f = 0.5 rather than going back by 10.
    target->setLocalEulerAngles(initRot + rot0 + (rot1 - rot0) * f);
}

}  // namespace QXPackage
