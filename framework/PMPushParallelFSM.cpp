/*
 * Pushes fsmName on the stack chosen by parallelId, and only then finishes the action.
 */
#include "framework/PMPushParallelFSM.h"

#include "framework/FsmEntity.h"

namespace QXPackage {

ENGINE_REFLECT(PMPushParallelFSM) {
    engine::RegisterFsmAction(type);
}

void PMPushParallelFSM::OnEnter() {
    FsmEntity::PushFsmEntity(parallelId, fsmName);
    Finish();
}

}  // namespace QXPackage
