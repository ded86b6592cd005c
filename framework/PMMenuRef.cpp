/*
 * Hands menuPath and isModal to the menu manager's asynchronous open; without a manager nothing
 * happens.
 */
#include "framework/PMMenuRef.h"

#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(PMMenuRef) {
    engine::RegisterFsmAction(type);
}

void PMMenuRef::Act() {
    if (auto* menus = MenuManager::Instance()) menus->OpenMenuAddressableAsync(menuPath, isModal);
}

}  // namespace QXPackage
