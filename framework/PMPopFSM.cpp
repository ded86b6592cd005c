/*
 * Pops the main stack with eventName first, and only then finishes.
 */
#include "framework/PMPopFSM.h"

#include "framework/FsmEntity.h"

namespace QXPackage {

ENGINE_REFLECT(PMPopFSM) {
    engine::RegisterFsmAction(type);
}

void PMPopFSM::OnEnter() {
    FsmEntity::PopFsmEntity(eventName);
    Finish();
}

}  // namespace QXPackage
