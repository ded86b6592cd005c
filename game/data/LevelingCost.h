// The hangar's upgrade price curve of a ship design: a LevelingExp whose value
// is a cost of one currency kind; past its last level the cost is not available.
#pragma once

#include <string_view>

#include "framework/Cost.h"
#include "game/data/LevelingExp.h"

namespace QXPackage::Vorlane {

class LevelingCost : public LevelingExp {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.LevelingCost";

    CostType _costType = CostType::Point;

    virtual Cost GetRequireCostForLevelUp(int32_t level);

    template <class V>
    void Fields(V& v) {
        LevelingExp::Fields(v);
        v("_costType", _costType);
    }
};

}  // namespace QXPackage::Vorlane
