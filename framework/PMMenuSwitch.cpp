/*
 * Pairs the two lists by index and stops at the end of the shorter: three menus with two states
 * change at most two menus.
 */
#include "framework/PMMenuSwitch.h"

#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(PMMenuSwitch) {
    engine::RegisterFsmAction(type);
}

void PMMenuSwitch::Act() {
    auto* menus = MenuManager::Instance();
    if (!menus) return;
    for (size_t i = 0; i < objNames.size() && i < switchNames.size(); ++i)
        if (!objNames[i].empty() && !switchNames[i].empty())
            menus->StateChangeMenu<Menu>(switchNames[i], objNames[i]);
}

}  // namespace QXPackage
