#include "framework/TimeToDestroyUpdatable.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/CurveClock.h"

namespace QXPackage {

ENGINE_REFLECT(TimeToDestroyUpdatable) {
    type.BaseType<UpdatableBehaviour>();
}

void TimeToDestroyUpdatable::DoOnEnable() {
    endTime = CurveClock::Now(isRealTime) + destroyTime;
}

void TimeToDestroyUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime) {
    if ((isRealTime ? currentRealTime : currentTime) <= endTime) return;
    if (sceneObject()->isDestroyPending()) return;
    if (isPoolMG)
        sceneObject()->SetActive(false);
    else
        engine::Destroy(sceneObject());
}

}  // namespace QXPackage
