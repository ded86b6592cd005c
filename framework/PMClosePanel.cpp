/*
 * Walks the menu pool backwards and closes, by object name, the menus on panelIndex.
 */
#include "framework/PMClosePanel.h"

#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(PMClosePanel) {
    engine::RegisterFsmAction(type);
}

void PMClosePanel::Act() {
    auto* menus = MenuManager::Instance();
    if (!menus) return;
    // The walk uses a copy, so a close that changes the pool cannot upset the indices.
    std::vector<engine::Ref<Menu>> pool = menus->_menuPool;
    for (size_t i = pool.size(); i-- > 0;) {
        Menu* m = pool[i].get();
        if (m && m->sceneObject() && menus->GetMenuPanelIndex(m) == panelIndex)
            menus->CloseMenu<Menu>(m->sceneObject()->name());
    }
}

}  // namespace QXPackage
