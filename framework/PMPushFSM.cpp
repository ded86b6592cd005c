/*
 * Pushes fsmName on the main stack first, and only then finishes.
 */
#include "framework/PMPushFSM.h"

#include "framework/FsmEntity.h"

namespace QXPackage {

ENGINE_REFLECT(PMPushFSM) {
    engine::RegisterFsmAction(type);
}

void PMPushFSM::OnEnter() {
    FsmEntity::PushFsmEntity(fsmName);
    Finish();
}

}  // namespace QXPackage
