/*
 * Picks a state machine from the static ones in FsmEntity at the moment of the click and sends it
 * the event.
 */
#include "framework/ui/OnButtonFsmEvent.h"

#include "engine/fsm/Fsm.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"

namespace QXPackage {

ENGINE_REFLECT(OnButtonFsmEvent) {
    type.BaseType<OnButtonAction>();
}

void OnButtonFsmEvent::ButtonAct() {
    engine::Fsm* machine = nullptr;
    if (_parallelIndex < 0) {
        // Any negative index selects the current machine, not just -1.
        machine = FsmEntity::currentFsm.get();
    } else {
        auto it = FsmEntity::parallelFsm.find(_parallelIndex);
        if (it != FsmEntity::parallelFsm.end()) machine = it->second.get();
    }
    // Still null for an unknown parallel index, and the click then does nothing.
    if (machine) machine->SendEvent(eventName);
}

}  // namespace QXPackage
