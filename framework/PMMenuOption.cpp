/*
 * Copies the action's flag onto the menu manager, where it outlasts the state that set it.
 */
#include "framework/PMMenuOption.h"

#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(PMMenuOption) {
    engine::RegisterFsmAction(type);
}

void PMMenuOption::Act() {
    if (auto* menus = MenuManager::Instance()) menus->enableGetAppFocusMenu = enableGetAppFocusMenu;
}

}  // namespace QXPackage
