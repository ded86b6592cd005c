/*
 * Looks up the current state machine at each click and sends it back one state; without a machine
 * the click does nothing.
 */
#include "framework/ui/OnButtonFsmStateBack.h"

#include "engine/fsm/Fsm.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"

namespace QXPackage {

ENGINE_REFLECT(OnButtonFsmStateBack) {
    type.BaseType<OnButtonAction>();
}

void OnButtonFsmStateBack::ButtonAct() {
    if (auto* machine = FsmEntity::currentFsm.get()) machine->GotoPreviousState();
}

}  // namespace QXPackage
