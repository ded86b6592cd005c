// The actions that an opponent unit of one task tries in order when it moves.
#pragma once

#include <string_view>
#include <vector>

#include "game/data/GameEnums.h"
#include "game/world/ShipCommDetail.h"

namespace QXPackage::Vorlane {

struct ShipOrder {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ShipOrder";

    ShipActionType _type = ShipActionType::None;
    std::vector<ShipCommDetail> _orders;

    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_orders", _orders);
    }
};

}  // namespace QXPackage::Vorlane
