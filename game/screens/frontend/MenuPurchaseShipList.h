// The designs a player can buy in a scrolling list with the same type filter
// as the hangar's list, and a selection of its own kept for the whole run. A
// design the player already owns shows as owned (and assigned, when it is).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/screens/frontend/ShipDesignList.h"

namespace QXPackage::Vorlane {

class MenuPurchaseShipList : public ShipDesignList<MenuPurchaseShipList> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuPurchaseShipList";

    // Every design row with a purchase cost the shop takes (coins, gems or mileage).
    static std::vector<std::string> SourceIds();
    // The row's type; none for an id without a row.
    static std::optional<ShipType> TypeOf(const std::string& id);
    // The owned design when the player has it, else the row.
    void FillCell(UIShipSlot& cell, const std::string& id, int index);
};

}  // namespace QXPackage::Vorlane
