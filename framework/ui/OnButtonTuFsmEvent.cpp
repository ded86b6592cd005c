/*
 * Sends a story event on click and, with isDontRepeat, locks the button until a delayed
 * OnClickCancel unlocks it.
 */
#include "framework/ui/OnButtonTuFsmEvent.h"

#include "engine/fsm/Fsm.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/TuFsmEntity.h"

namespace QXPackage {

ENGINE_REFLECT(OnButtonTuFsmEvent) {
    type.Method("OnClickCancel", &OnButtonTuFsmEvent::OnClickCancel);
}

void OnButtonTuFsmEvent::ButtonAct() {
    if (isDontRepeat && isClicked) return;
    if (engine::Fsm* machine = TuFsmEntity::fsm.get()) machine->SendEvent(eventName);
    // Invoke finds the method by name, so this string must match the registration above.
    if (isDontRepeat) Invoke("OnClickCancel", 1.0f);
    isClicked = true;
}

void OnButtonTuFsmEvent::OnDisable() {
    if (isDontRepeat) CancelInvoke("OnClickCancel");
}

}  // namespace QXPackage
