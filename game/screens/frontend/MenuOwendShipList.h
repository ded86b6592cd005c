// The hangar's left column: the player's designs in a scrolling list with a
// type filter. Its selection is shared by every hangar screen through the two
// statics; it survives closing the hangar for the life of the process.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/screens/frontend/ShipDesignList.h"

namespace QXPackage::Vorlane {

class MenuOwendShipList : public ShipDesignList<MenuOwendShipList> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuOwendShipList";

    // The owned designs.
    static std::vector<std::string> SourceIds();
    // The owned design's type; none for an id the player does not own.
    static std::optional<ShipType> TypeOf(const std::string& id);
    void FillCell(UIShipSlot& cell, const std::string& id, int index);
};

}  // namespace QXPackage::Vorlane
