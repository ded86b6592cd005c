/*
 * Maps an entry's name to an open or close request. The index is not checked here and must lie
 * within `menuList`.
 */
#include "framework/ui/TabMenuValue.h"

#include "framework/ui/MenuManager.h"

namespace QXPackage {

void TabMenuValue::ActivateTab(int index) {
    if (auto* menus = MenuManager::Instance()) menus->OpenMenu<Menu>(menuList[index]);
}

void TabMenuValue::DeactivateTab(int index) {
    if (auto* menus = MenuManager::Instance()) menus->CloseMenu<Menu>(menuList[index]);
}

}  // namespace QXPackage
