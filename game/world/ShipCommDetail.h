// One action of a ship order: the task kind a unit tries (defend, fight, explore).
#pragma once

#include <string_view>

#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

struct ShipCommDetail {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ShipCommDetail";

    ShipActionType _category = ShipActionType::None;

    ShipCommDetail() = default;
    explicit ShipCommDetail(ShipActionType category) : _category(category) {}

    template <class V>
    void Fields(V& v) {
        v("_category", _category);
    }
};

}  // namespace QXPackage::Vorlane
