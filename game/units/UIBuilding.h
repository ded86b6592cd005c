// A building on the hex map. Declared here with the cell and colouring that a
// planet's star link uses; the building itself comes with the units.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class UIBuilding : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIBuilding";

    Point _grid;

    // Binds the building to its cell and colours it for the owner.
    void Init(int32_t teamID, Point grid) {
        _grid = grid;
        SetColor(teamID);
    }
    // Colours the building in that team's colour.
    void SetColor(int32_t teamID) { (void)teamID; }
    // Colours the building in its used colour.
    void SetColorUse() {}
};

}  // namespace QXPackage::Vorlane
