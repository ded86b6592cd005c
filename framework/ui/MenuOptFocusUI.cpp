/*
 * Passes the button's scene object to the event system as its selection; an empty reference
 * changes nothing.
 */
#include "framework/ui/MenuOptFocusUI.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/EventSystem.h"

namespace QXPackage {

ENGINE_REFLECT(MenuOptFocusUI) {}

void MenuOptFocusUI::OnMenuOpening() {
    if (focusBtn) engine::EventSystem::SetSelectedGameObject(focusBtn->sceneObject());
}

}  // namespace QXPackage
