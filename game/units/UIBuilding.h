// A building's icon on the hex map: its cell and its colouring, the owner's
// team colour at half alpha, or the shared used colour while a star link has
// been used this turn.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class UIBuilding : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIBuilding";

    engine::Ref<engine::SpriteRenderer> _iBuilding;
    engine::Ref<engine::SpriteRenderer> _iActiveIcon;
    Point _grid;
    std::array<engine::Color, 2> _defaultColor{engine::Color::White(),
                                               engine::Color::White()};  // normal, used

    void Init(int32_t teamID, Point grid);
    // Colours the building in that team's colour.
    void SetColor(int32_t teamID);
    // Colours the building in its used colour.
    void SetColorUse();

    template <class V>
    void Fields(V& v) {
        v("_iBuilding", _iBuilding);
        v("_iActiveIcon", _iActiveIcon);
        v("_grid", _grid);
    }
};

}  // namespace QXPackage::Vorlane
