/*
 * Looks up the current state machine afresh at each back event; without one the event is dropped.
 */
#include "framework/ui/MenuOptFsmBack.h"

#include "engine/fsm/Fsm.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"

namespace QXPackage {

ENGINE_REFLECT(MenuOptFsmBack) {}

void MenuOptFsmBack::OnBackEvent() {
    if (auto* machine = FsmEntity::currentFsm.get()) machine->SendEvent(eventName);
}

}  // namespace QXPackage
