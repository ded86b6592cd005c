// The world side of building on the map: places a building's object on its
// cell, records it on the planet of that cell and adds its experience there.
// An upgrade replaces the old building object, but only once the new one is
// known to be placeable (a known row and a planet behind the cell).
#pragma once

#include <string_view>

#include "framework/Singleton.h"
#include "game/data/GameEnums.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class BuildingPoolManager : public Singleton<BuildingPoolManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.BuildingPoolManager";

    // Whether CreateBuilding would place the building: its row exists and the
    // cell belongs to a planet.
    bool CanPlace(BuildingType type, Point grid) const;
    bool CreateBuilding(BuildingType type, Point grid);
};

}  // namespace QXPackage::Vorlane
