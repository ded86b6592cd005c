/*
 * Passes its menu's opening, closing and state change on to the linked menus, looping over a copy
 * so that edits to menuList meanwhile cannot break the loop.
 */
#include "framework/ui/MenuLink.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(MenuLink) {}

void MenuLink::OnMenuOpening() {
    for (auto& m : std::vector<engine::Ref<Menu>>(menuList))
        if (m) m->Open();
}

void MenuLink::OnMenuClosing() {
    for (auto& m : std::vector<engine::Ref<Menu>>(menuList))
        if (m) m->Close();
}

void MenuLink::OnMenuStateChange() {
    for (auto& m : std::vector<engine::Ref<Menu>>(menuList))
        if (m) m->StateChange(std::string());
}

}  // namespace QXPackage
