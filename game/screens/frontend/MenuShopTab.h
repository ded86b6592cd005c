// The shop's tab menu: the tab to show (_State: 0 ships, 1 coins, 2 gems,
// 3 rewarded ads, 4 packages, kept for the whole run, set by the badges and the
// not-enough-currency dialog before they enter the shop), the tab buttons'
// highlight and the switch to another tab through the shop's graph.
#pragma once

#include <string>
#include <string_view>

#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuImmediatly.h"
#include "framework/ui/TabGroupValue.h"

namespace QXPackage::Vorlane {

class MenuShopTab : public MenuImmediatly<MenuShopTab>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuShopTab";

    static inline int _State = 0;

    TabGroupValue _tabState;

    // Sends the event of _State to the current state machine: "SHIP", "COIN", "GEM",
    // "REWARD_ADS", "PACKAGE"; nothing for any other value.
    static void BranchShop();
    void OnButtonTab(int index);
    // The tab buttons' designer calls carry the index as text.
    void OnButtonTab(const std::string& index);
    void OnEnable() override { UpdateUI(); }
    void UpdateUI() { _tabState.Select(_State); }
    // Leaves the shop ("EXIT").
    void OnBackEvent() override;

    template <class V>
    void Fields(V& v) {
        MenuImmediatly<MenuShopTab>::Fields(v);
        v("_tabState", _tabState);
    }
};

}  // namespace QXPackage::Vorlane
