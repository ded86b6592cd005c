// Saved position, rotation and scale of a part record; nothing fills it.
#pragma once

#include <string_view>

#include "game/data/Coord3D.h"

namespace QXPackage::Vorlane {

struct UnitTransform {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UnitTransform";

    Coord3D _position;
    Coord3D _rotation;
    Coord3D _scale;

    template <class V>
    void Fields(V& v) {
        v("_position", _position);
        v("_rotation", _rotation);
        v("_scale", _scale);
    }
};

}  // namespace QXPackage::Vorlane
