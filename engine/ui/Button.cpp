/*
 * Funnels pointer clicks and calls from code into Press, where a single check for an active,
 * interactable button stands before onClick fires.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

ENGINE_REFLECT(Button) {
    type.BaseType<Selectable>();
    type.Method("Press", &Button::Press);
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    OnPointerClick();
}

void Button::OnPointerClick() {
    Press();
}

}  // namespace engine
