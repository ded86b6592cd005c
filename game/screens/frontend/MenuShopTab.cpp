/*
 * Maps the shop's tab number to an event for the state machine. A button stores the number in the
 * static _State, BranchShop sends the matching event, and the highlight follows _State.
 */
#include "game/screens/frontend/MenuShopTab.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuShopTab) {
    type.BaseType<Menu>();
    type.StaticMethod("BranchShop", &MenuShopTab::BranchShop);
    type.Method("OnBackEvent", &MenuShopTab::OnBackEvent);
    type.Method("OnButtonTab", static_cast<void (MenuShopTab::*)(int)>(&MenuShopTab::OnButtonTab));
    type.Method("OnButtonTab",
                static_cast<void (MenuShopTab::*)(const std::string&)>(&MenuShopTab::OnButtonTab));
}

void MenuShopTab::BranchShop() {
    static const char* events[] = {"SHIP", "COIN", "GEM", "REWARD_ADS", "PACKAGE"};
    // _State is public and stored unchecked, so this test keeps the array access in range: 7 sends
    // nothing.
    if (_State < 0 || _State > 4) return;
    FsmEntity::SendEvent(events[_State]);
}

void MenuShopTab::OnButtonTab(int index) {
    _State = index;
    BranchShop();
    UpdateUI();
}

void MenuShopTab::OnButtonTab(const std::string& index) {
    try {
        // stoi throws on text without a leading number or on overflow, but accepts trailing text:
        // "2x" selects tab 2.
        OnButtonTab(std::stoi(index));
    } catch (const std::exception&) {
        engine::Log::Warning("shop: the tab button gives no tab number: '" + index + "'");
    }
}

void MenuShopTab::OnBackEvent() {
    FsmEntity::SendEvent("EXIT");
}

}  // namespace QXPackage::Vorlane
