/*
 * Turns a tab number into a state machine event and keeps the chosen number in a static, so the
 * choice outlives the menu object. A press stores the number, sends the event and then marks the
 * tab, while OnEnable only marks the tab and sends nothing.
 */
#include "game/screens/frontend/MenuShipManageTab.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuShipManageTab) {
    type.BaseType<Menu>();
    type.Method("OnButtonTab",
                static_cast<void (MenuShipManageTab::*)(int)>(&MenuShipManageTab::OnButtonTab));
    type.Method("OnButtonTab", static_cast<void (MenuShipManageTab::*)(const std::string&)>(
                                   &MenuShipManageTab::OnButtonTab));
    type.Method("OnBackEvent", &MenuShipManageTab::OnBackEvent);
    type.StaticMethod("BranchShop", &MenuShipManageTab::BranchShop);
}

std::string MenuShipManageTab::TabEvent(int state) {
    switch (state) {
        case 0:
            return "ASSIGN";
        case 1:
            return "UPGRADE";
        case 2:
            return "MODULE";
        case 3:
            return "OUTFIT";
        default:
            return {};
    }
}

void MenuShipManageTab::OnEnable() {
    _tabState.Select(_State);
}

void MenuShipManageTab::OnButtonTab(int index) {
    // Written first, because BranchShop takes no argument and reads the tab from _State.
    _State = index;
    BranchShop();
    _tabState.Select(_State);
}

void MenuShipManageTab::OnButtonTab(const std::string& index) {
    try {
        // std::stoi throws on text that does not start with a number or does not fit an int, and
        // the tab then stays as it was.
        OnButtonTab(std::stoi(index));
    } catch (const std::exception&) {
        engine::Log::Warning("hangar: the tab button gives no tab number: '" + index + "'");
    }
}

void MenuShipManageTab::BranchShop() {
    std::string event = TabEvent(_State);
    if (!event.empty()) FsmEntity::SendEvent(event);
}

void MenuShipManageTab::OnBackEvent() {
    FsmEntity::SendEvent("EXIT");
}

}  // namespace QXPackage::Vorlane
