/*
 * Sets an end time on enable and deactivates the object once the clock passes it.
 */
#include "framework/TimeToDisableUpdatable.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/CurveClock.h"

namespace QXPackage {

ENGINE_REFLECT(TimeToDisableUpdatable) {
    type.BaseType<UpdatableBehaviour>();
}

void TimeToDisableUpdatable::DoOnEnable() {
    // Uses the clock that OnUpdate compares: enabled at 5 with disableTime 2, it ends after 7.
    endTime = CurveClock::Now(isRealTime) + disableTime;
}

void TimeToDisableUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime) {
    if ((isRealTime ? currentRealTime : currentTime) > endTime) sceneObject()->SetActive(false);
}

}  // namespace QXPackage
