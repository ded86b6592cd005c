/*
 * Turns the target at a rate in turns per second, set on enable as speed plus a random part and
 * converted to degrees for the time of each update.
 */
#include "framework/SpinUpdatable.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/CurveClock.h"

namespace QXPackage {

ENGINE_REFLECT(SpinUpdatable) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("SetInitScale", &SpinUpdatable::SetInitScale);
}

void SpinUpdatable::SetInitScale() {
    if (!target) target = transform();
}

void SpinUpdatable::DoOnEnable() {
    if (!target) target = transform();
    glm::vec3 extra;
    extra.x = CurveClock::RandomAround(random.x);
    extra.y = CurveClock::RandomAround(random.y);
    extra.z = CurveClock::RandomAround(random.z);
    realRotationPerSecond = speed + extra;
}

void SpinUpdatable::OnUpdate(float, float smoothDeltaTime, float, float currentRealTime) {
    if (!target) return;
    float dt = smoothDeltaTime;
    if (isRealtime) {
        dt = currentRealTime - oldRealTime;
        oldRealTime = currentRealTime;
    }
    // Replaces the rate drawn on enable, so edits to speed show at once but the random part is
    // lost.
    if (checkSpeedOnUpdate) realRotationPerSecond = speed;
    // Turns become degrees: 0.5 turns per second over 0.02 s is 0.5 * 7.2 = 3.6 degrees.
    realDelta = dt * 360;
    target->Rotate(realRotationPerSecond * realDelta * speedScale);
}

}  // namespace QXPackage
