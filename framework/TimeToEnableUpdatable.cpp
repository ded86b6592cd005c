/*
 * Fixes the end time on the chosen clock at enable and compares the same clock with it on each
 * update.
 */
#include "framework/TimeToEnableUpdatable.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/CurveClock.h"

namespace QXPackage {

ENGINE_REFLECT(TimeToEnableUpdatable) {
    type.BaseType<UpdatableBehaviour>();
}

void TimeToEnableUpdatable::DoOnEnable() {
    if (_disableStart)
        for (auto& t : _target)
            if (t) t->SetActive(false);
    endTime = CurveClock::Now(isRealTime) + enableTime;
}

void TimeToEnableUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime) {
    // A clock reading equal to endTime still waits; only a later one activates the targets.
    if ((isRealTime ? currentRealTime : currentTime) <= endTime) return;
    for (auto& t : _target)
        if (t) t->SetActive(true);
}

}  // namespace QXPackage
