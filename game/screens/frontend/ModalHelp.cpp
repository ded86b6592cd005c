/*
 * Registers the back handler with the reflection registry and closes the page through the menu
 * manager; without a manager the back key has no effect.
 */
#include "game/screens/frontend/ModalHelp.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/MenuManager.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(ModalHelp) {
    type.BaseType<Menu>();
    type.Method("OnBackEvent", &ModalHelp::OnBackEvent);
}

void ModalHelp::OnBackEvent() {
    if (auto* menus = MenuManager::Instance()) menus->CloseMenu<ModalHelp>(sceneObject());
}

}  // namespace QXPackage::Vorlane
