/*
 * Supplies the shop's designs to the shared ShipDesignList. Ids and types come from the design
 * rows, so a design has a type here whether or not the player owns it; cells prefer the player's
 * own copy. Without UserData the list is empty.
 */
#include "game/screens/frontend/MenuPurchaseShipList.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/Rows.h"
#include "game/data/ShipModel.h"
#include "game/data/UnitData.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/MenuShopShip.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuPurchaseShipList) {
    type.BaseType<Menu>();
    // The casts choose between the two inherited overloads of OnButtonCategory, which are
    // registered under the same name.
    type.Method("OnButtonCategory", static_cast<void (ShipDesignList<MenuPurchaseShipList>::*)(int)>(
                                        &MenuPurchaseShipList::OnButtonCategory));
    type.Method("OnButtonCategory",
                static_cast<void (ShipDesignList<MenuPurchaseShipList>::*)(const std::string&)>(
                    &MenuPurchaseShipList::OnButtonCategory));
}

std::vector<std::string> MenuPurchaseShipList::SourceIds() {
    std::vector<std::string> ids;
    if (!UserData::Instance) return ids;
    // A row priced in a kind the shop does not take (not available, an ad) is not offered.
    for (const auto& id : UserData::Instance->GetPurchasableShipList(0)) {
        auto row = ShipModel::GetShip(id);
        // An id without a row is left out as well; the test on row also guards the read of its
        // cost.
        if (row && MenuShopShip::Sells(row->_purchaseCost)) ids.push_back(id);
    }
    return ids;
}

std::optional<ShipType> MenuPurchaseShipList::TypeOf(const std::string& id) {
    auto row = RequireRow<ShipModel>(id);
    if (!row) return std::nullopt;
    return row->_type;
}

void MenuPurchaseShipList::FillCell(UIShipSlot& cell, const std::string& id, int index) {
    std::shared_ptr<UnitData> design;
    // Init gets either an owned design or a design row. The row is used when there is no UserData,
    // when the lookup fails or when it yields no design.
    if (UserData::Instance && UserData::Instance->CheckUnitData(id, design) && design)
        cell.Init(design, index, this);
    else
        cell.Init(RequireRow<ShipModel>(id), index, this);
}

}  // namespace QXPackage::Vorlane
