/*
 * Runs one menu operation per visit, chosen by actionType. A package first works out its close
 * list, then closes and opens, steering both through the shared flag Menu::isReverseOpen, which is
 * put back afterwards.
 */
#include "framework/PMMenu.h"

#include <algorithm>

#include "framework/ui/MenuManager.h"

namespace QXPackage {

ENGINE_REFLECT(PMMenu) {
    engine::RegisterFsmAction(type);
}

std::vector<std::string> PMMenu::PackageCloseList(const MenuManager& menus) const {
    std::vector<std::string> names;
    for (auto& m : menus._menuActived) {
        if (!m || !m->sceneObject()) continue;
        const std::string& n = m->sceneObject()->name();
        if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    }
    std::erase_if(names, [this](const std::string& n) {
        return std::find(objNames.begin(), objNames.end(), n) != objNames.end();
    });
    if (!panelSplitPackage) return names;
    std::vector<int> panels;
    // With objNames empty, panels stays empty too and the next step erases every name, so a split
    // package then closes nothing.
    for (auto& n : objNames) panels.push_back(menus.GetMenuPanelIndex(n));
    std::erase_if(names, [&](const std::string& n) {
        return std::find(panels.begin(), panels.end(), menus.GetMenuPanelIndex(n)) == panels.end();
    });
    return names;
}

void PMMenu::Act() {
    auto* menus = MenuManager::Instance();
    if (!menus) {
        // The depth is recorded even without a manager, so the next package still compares with
        // this run.
        lastDepth = depth;
        return;
    }
    const bool reverse = Menu::isReverseOpen;
    switch (actionType) {
        case ActionType::Open:
            for (auto& n : objNames) menus->OpenMenu<Menu>(n);
            break;
        case ActionType::Close:
            for (auto& n : objNames) menus->CloseMenu<Menu>(n);
            break;
        case ActionType::Package: {
            std::vector<std::string> close = PackageCloseList(*menus);
            // Going from depth 1 to 2 closes with the flag true and opens with it false; from 2 to
            // 1 it is the other way round, and equal depths leave it false for both.
            Menu::isReverseOpen = depth > lastDepth;
            for (auto& n : close) menus->CloseMenu<Menu>(n);
            Menu::isReverseOpen = depth < lastDepth;
            for (auto& n : objNames) menus->OpenMenu<Menu>(n);
            break;
        }
        case ActionType::CloseAll:
            menus->CloseAllMenuInPool();
            break;
        case ActionType::DisableAll:
            menus->DisableAllMenuInPool();
            break;
    }
    Menu::isReverseOpen = reverse;
    // Every action type updates the depth shared by all PMMenu actions, not just Package.
    lastDepth = depth;
}

}  // namespace QXPackage
