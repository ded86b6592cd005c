/*
 * Works out whether a control accepts input and writes the matching tint to its graphic. The state
 * is polled in LateUpdate, so changes to the switch or to a canvas group above show without any
 * notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

ENGINE_REFLECT(Selectable) {}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (Transform* t = transform(); t; t = t->parent()) {
        auto* g = t->sceneObject()->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        if (!g->interactable) return false;
        // This group's own switch has been checked by now; only the groups further up are skipped.
        if (g->ignoreParentGroups) break;
    }
    return true;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) _pressed = true;
    ApplyTint();
    if (IsInteractable()) EventSystem::SetSelectedGameObject(sceneObject());
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared even if the control was made non-interactable mid-press, so it can't stay pressed.
    _pressed = false;
    ApplyTint();
}

void Selectable::OnEnable() {
    if (!targetGraphic) targetGraphic = GetComponent<Image>();
    ApplyTint();
}

void Selectable::OnDisable() {
    _pressed = false;
    if (Image* g = targetGraphic.get()) g->transitionTint = Color::White();
}

void Selectable::LateUpdate() {
    ApplyTint();
}

void Selectable::ApplyTint() {
    Image* g = targetGraphic.get();
    if (!g) return;
    if (transition != SelectableTransition::ColorTint) {
        g->transitionTint = Color::White();
        return;
    }
    // Disabled wins over pressed.
    g->transitionTint = !IsInteractable() ? disabledColor : _pressed ? pressedColor : normalColor;
}

}  // namespace engine
