// One planet or environment feature of a map layout: its kind, cell and angle
// (-1 none; the owning team of an authored flagship planet; a comet head's tail direction).
#pragma once

#include <cstdint>
#include <string_view>

#include "game/data/GameEnums.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

struct HexMapEntity {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.HexMapEntity";

    GridType _entity = GridType::None;
    Point _grid;
    int32_t _angle = 0;

    HexMapEntity() = default;
    HexMapEntity(GridType type, Point point, int32_t angle) : _entity(type), _grid(point), _angle(angle) {}

    template <class V>
    void Fields(V& v) {
        v("_entity", _entity);
        v("_grid", _grid);
        v("_angle", _angle);
    }
};

}  // namespace QXPackage::Vorlane
