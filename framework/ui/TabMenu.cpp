/*
 * Looks the menu manager up on each call. Names in `menuList` should be distinct: with the same
 * name at 0 and 1, selecting 0 opens the menu and then closes it.
 */
#include "framework/ui/TabMenu.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(TabMenu) {
    type.BaseType<Tab>();
}

void TabMenu::ActivateTab(int index) {
    if (auto* menus = MenuManager::Instance()) menus->OpenMenu<Menu>(menuList[index]);
}

void TabMenu::DeactivateTab(int index) {
    if (auto* menus = MenuManager::Instance()) menus->CloseMenu<Menu>(menuList[index]);
}

}  // namespace QXPackage
