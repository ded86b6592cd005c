// Which ship type is strong and which weak against which, with a weight: a
// designer table kept with the battle data. Nothing in the rules reads it yet.
#pragma once

#include <string_view>
#include <vector>

#include "framework/Model.h"
#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

struct ShipAffinity {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ShipAffinity";
    ShipType strongAgainst = ShipType::None;
    ShipType weakAgainst = ShipType::None;
    float weight = 50;

    template <class V>
    void Fields(V& v) {
        v("strongAgainst", strongAgainst);
        v("weakAgainst", weakAgainst);
        v("weight", weight);
    }
};

class Compatibility : public Model<Compatibility> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.Compatibility";
    std::vector<ShipAffinity> compatibility;

    template <class V>
    void Fields(V& v) {
        v("compatibility", compatibility);
    }
};

}  // namespace QXPackage::Vorlane
