/*
 * Swaps the active menus for a set: unlisted ones are closed first, then objNames are opened.
 */
#include "framework/PMMenuPackage.h"

#include <algorithm>
#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(PMMenuPackage) {
    engine::RegisterFsmAction(type);
}

void PMMenuPackage::Act() {
    auto* menus = MenuManager::Instance();
    if (!menus) return;
    auto listed = [this](const std::string& n) {
        return std::find(objNames.begin(), objNames.end(), n) != objNames.end() ||
               std::find(excpetNames.begin(), excpetNames.end(), n) != excpetNames.end();
    };
    // The names are gathered before the first close, so closing a menu cannot disturb the walk
    // over _menuActived.
    std::vector<std::string> close;
    for (auto& m : menus->_menuActived)
        if (m && m->sceneObject() && !listed(m->sceneObject()->name()))
            close.push_back(m->sceneObject()->name());
    for (auto& n : close) menus->CloseMenu<Menu>(n);
    for (auto& n : objNames) menus->OpenMenu<Menu>(n);
}

}  // namespace QXPackage
