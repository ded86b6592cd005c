// A menu option that opens, closes and state-changes a list of other menus along
// with its own menu. It works on them directly, not through the menu manager, so
// the linked menus never enter the open list and the back key never reaches them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/ui/IMenuEventHandler.h"
#include "framework/ui/Menu.h"

namespace QXPackage {

class MenuLink : public engine::Behaviour, public IMenuEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.MenuLink";
    std::vector<engine::Ref<Menu>> menuList;

    void OnMenuOpening() override;
    void OnMenuLive() override {}
    void OnMenuStateChange() override;
    void OnMenuClosing() override;

    template <class V>
    void Fields(V& v) {
        v("menuList", menuList);
    }
};

}  // namespace QXPackage
