/*
 * The machine itself picks the state to return to; this option only asks, and without a current
 * machine does nothing.
 */
#include "framework/ui/MenuOptFsmStateBack.h"

#include "engine/fsm/Fsm.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"

namespace QXPackage {

ENGINE_REFLECT(MenuOptFsmStateBack) {}

void MenuOptFsmStateBack::OnBackEvent() {
    if (auto* machine = FsmEntity::currentFsm.get()) machine->GotoPreviousState();
}

}  // namespace QXPackage
