/*
 * Pops the stack chosen by parellelId, passing eventName, and only then finishes the action.
 */
#include "framework/PMPopParallelFSM.h"

#include "framework/FsmEntity.h"

namespace QXPackage {

ENGINE_REFLECT(PMPopParallelFSM) {
    engine::RegisterFsmAction(type);
}

void PMPopParallelFSM::OnEnter() {
    FsmEntity::PopFsmEntity(parellelId, eventName);
    Finish();
}

}  // namespace QXPackage
