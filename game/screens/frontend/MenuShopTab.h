// The shop's tab menu, as far as the not-enough-currency dialog and the badges
// need it: the tab to show (_State: 0 ships, 1 coins, 2 gems, 3 rewarded ads,
// 4 packages, kept for the whole run) and the switch to another tab. The tab
// pages themselves come with the shop screens.
#pragma once

#include <string_view>

#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuImmediatly.h"

namespace QXPackage::Vorlane {

class MenuShopTab : public MenuImmediatly<MenuShopTab>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuShopTab";

    static inline int _State = 0;

    // Sends the event of _State to the current state machine: "SHIP", "COIN", "GEM",
    // "REWARD_ADS", "PACKAGE"; nothing for any other value.
    static void BranchShop();
    void OnButtonTab(int index);
    void UpdateUI() {}
    // Leaves the shop ("EXIT").
    void OnBackEvent() override;
};

}  // namespace QXPackage::Vorlane
