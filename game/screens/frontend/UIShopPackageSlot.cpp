/*
 * Lists a package's designs and works out which one its button leads to. UpdateUI writes the lines
 * and switches the button and the all-owned mark as opposites, both from FirstMissing.
 * OnButtonShow asks FirstMissing again on the tap, so a purchase made since the last redraw is
 * taken into account.
 */
#include "game/screens/frontend/UIShopPackageSlot.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"
#include "game/data/ShipModel.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/MenuPurchaseShipList.h"
#include "game/screens/frontend/MenuShopShip.h"
#include "game/screens/frontend/MenuShopTab.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIShopPackageSlot) {
    type.Method("OnButtonShow", &UIShopPackageSlot::OnButtonShow);
}

std::string UIShopPackageSlot::FirstMissing() const {
    auto user = UserData::Instance;
    if (!user) return {};
    // The order of _itemIds decides which design counts as first; ids without a design row are
    // passed over.
    for (const auto& id : _itemIds) {
        auto row = ShipModel::GetShip(id);
        if (row && !user->IsPurchasedShip(id) && MenuShopShip::Sells(row->_purchaseCost)) return id;
    }
    return {};
}

void UIShopPackageSlot::UpdateUI() {
    auto user = UserData::Instance;
    std::string lines;
    for (const auto& id : _itemIds) {
        auto row = ShipModel::GetShip(id);
        if (!row) {
            engine::Log::Warning("shop package: no ship class " + id);
            continue;
        }
        bool owned = user && user->IsPurchasedShip(id);
        if (!lines.empty()) lines += "\n";
        lines += row->GetName();
        if (owned) lines += "  <color=#7fe08a>" + Localization::Get("shopOwned") + "</color>";
    }
    if (_tItems) _tItems->SetText(lines);
    bool missing = !FirstMissing().empty();
    if (_oShow) _oShow->SetActive(missing);
    if (_oAllOwned) _oAllOwned->SetActive(!missing);
}

void UIShopPackageSlot::OnButtonShow() {
    std::string id = FirstMissing();
    if (id.empty()) return;
    // The selection is in place before tab 0 opens. With no tab menu alive, the tab is left in its
    // static state instead.
    MenuPurchaseShipList::_selectedShipId = id;
    if (auto* tabs = MenuShopTab::Instance())
        tabs->OnButtonTab(0);
    else
        MenuShopTab::_State = 0;
}

}  // namespace QXPackage::Vorlane
