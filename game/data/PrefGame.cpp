/*
 * Looks up display entries for ship types and weapon kinds by scanning the asset's lists in order,
 * so the first match wins over later duplicates. Icon names of ship types are fixed in code
 * instead.
 */
#include "game/data/PrefGame.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"
#include "game/data/EnumText.h"

namespace QXPackage::Vorlane {

// The name is looked up on each call with the enum's text as key.
std::string PrefGame::PrefWeaponType::_typeName() const {
    return Localization::Get(EnumText(_type));
}

// Null slots in the list are skipped before their type is read.
std::shared_ptr<PrefShip> PrefGame::GetPrefShip(ShipType type) const {
    for (const auto& entry : _prefShips)
        if (entry && entry->_type == type) return entry;
    return nullptr;
}

PrefGame::PrefWeaponType PrefGame::GetPrefWeaponType(WeaponType type) const {
    for (const auto& entry : _prefWeaponType)
        if (entry._type == type) return entry;
    // The result is a copy, and this one has type None, a null icon and an empty sprite name.
    return PrefWeaponType{};
}

std::string PrefGame::GetShipTypeIconName(ShipType type) {
    switch (type) {
        case ShipType::Warden:
            return "warden";
        case ShipType::WardenKiller:
            return "wardenKiller";
        case ShipType::Patrol:
            return "patrol";
        case ShipType::Patrol2:
            return "patrol2";
        case ShipType::Cruiser:
            return "cruiser";
        case ShipType::Cruiser2:
            return "cruiser2";
        case ShipType::Fighter:
            return "fighter";
        case ShipType::Fighter2:
            return "fighter2";
        case ShipType::Observer:
            return "observer";
        default:
            return "";
    }
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::PrefGame) {
    type.BaseType<QXPackage::Pref<>>();
}
