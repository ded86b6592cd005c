/*
 * Connects a button's click to the virtual ButtonAct, so derived classes supply only the action.
 */
#include "framework/ui/OnButtonAction.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace QXPackage {

ENGINE_REFLECT(OnButtonAction) {
    type.Method("ButtonAct", &OnButtonAction::ButtonAct);
}

void OnButtonAction::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    // The listener tests this reference on each click and does nothing once it is empty.
    engine::Ref<OnButtonAction> self(this);
    button->onClick.AddListener([self] {
        if (self) self->ButtonAct();
    });
}

}  // namespace QXPackage
