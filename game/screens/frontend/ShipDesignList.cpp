/*
 * Maps a filter button's number to the ship types it lets through, one type per call. Some numbers
 * accept two enum values, and a number outside 0 to 6 accepts nothing, which leaves a list
 * filtered by it empty.
 */
#include "game/screens/frontend/ShipDesignList.h"

namespace QXPackage::Vorlane {

bool ShipTypePassesFilter(int filterType, ShipType type) {
    switch (filterType) {
        case 0:
            return true;
        case 1:
            return type == ShipType::Observer;
        case 2:
            return type == ShipType::Fighter || type == ShipType::Fighter2;
        case 3:
            return type == ShipType::Patrol || type == ShipType::Patrol2;
        case 4:
            return type == ShipType::Cruiser || type == ShipType::Cruiser2;
        case 5:
            return type == ShipType::WardenKiller;
        case 6:
            return type == ShipType::Warden;
        default:
            return false;
    }
}

}  // namespace QXPackage::Vorlane
