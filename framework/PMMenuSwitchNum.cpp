/*
 * Walks both lists to the shorter length, so surplus entries are ignored; the state number is
 * passed on unchanged, zero included.
 */
#include "framework/PMMenuSwitchNum.h"

#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(PMMenuSwitchNum) {
    engine::RegisterFsmAction(type);
}

void PMMenuSwitchNum::Act() {
    auto* menus = MenuManager::Instance();
    if (!menus) return;
    for (size_t i = 0; i < objNames.size() && i < switchNum.size(); ++i)
        if (!objNames[i].empty()) menus->StateChangeMenu<Menu>(switchNum[i], objNames[i]);
}

}  // namespace QXPackage
