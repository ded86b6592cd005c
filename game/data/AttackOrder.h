// One unit of a battle roster and the index, in the other roster, of the unit it
// shoots at (-1 none).
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"

namespace QXPackage::Vorlane {

class GridMover;

struct AttackOrder {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.AttackOrder";

    engine::Ref<GridMover> _attacker;
    int32_t order = -1;
};

}  // namespace QXPackage::Vorlane
