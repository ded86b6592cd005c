/*
 * Starts a deadline on enable and removes the object once it has passed.
 */
#include "framework/TimeToDestroyUpdatable.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(TimeToDestroyUpdatable) {
    type.BaseType<UpdatableBehaviour>();
}

void TimeToDestroyUpdatable::DoOnEnable() {
    // Each enable starts anew, so a reused pooled object gets its full time.
    StartDeadline();
}

void TimeToDestroyUpdatable::OnUpdate(float, float, float currentTime, float currentRealTime) {
    if (!PastDeadline(currentTime, currentRealTime)) return;
    // Keeps a second Destroy from being requested.
    if (sceneObject()->isDestroyPending()) return;
    if (isPoolMG)
        sceneObject()->SetActive(false);
    else
        engine::Destroy(sceneObject());
}

}  // namespace QXPackage
