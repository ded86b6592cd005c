/*
 * Samples three curves at a scaled, pause-corrected time and writes their values plus the initial
 * angles to the target on each update.
 */
#include "framework/AngleUpdatable.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/CurveClock.h"

namespace QXPackage {

ENGINE_REFLECT(AngleUpdatable) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("SetIniPosition", &AngleUpdatable::SetIniPosition);
}

void AngleUpdatable::SetIniPosition() {
    if (!target) target = transform();
    initRot = target->localEulerAngles();
}

void AngleUpdatable::Awake() {
    if (!target) target = transform();
}

void AngleUpdatable::DoOnEnable() {
    startTime = CurveClock::Now(isRealtime);
    // Moves the start later by up to 1, so t can be negative at first.
    if (isRandomStart) startTime += CurveClock::RandomUpTo(1);
}

void AngleUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime) {
    if (!target) return;
    float elapsed = (isRealtime ? currentRealTime : currentTime) - startTime;
    // Started at 10 with 2 paused and timeScale 0.5, time 16 gives (6 - 2) * 0.5 = 2.
    float t = (elapsed - _pauseTime) * timeScale;
    target->setLocalEulerAngles(initRot +
                                glm::vec3(xCurve.Evaluate(t), yCurve.Evaluate(t), zCurve.Evaluate(t)));
}

}  // namespace QXPackage
