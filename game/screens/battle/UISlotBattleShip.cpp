/*
 * Formats current hit points over a smaller maximum; -3 of 20 shows 0 and 20, the maximum
 * unclamped.
 */
#include "game/screens/battle/UISlotBattleShip.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UISlotBattleShip) {}

std::string UISlotBattleShip::HpText(int32_t hp, int32_t maximum) {
    return fmt::format("{}<size=80%>/{}</size>", std::max(0, hp), maximum);
}

}  // namespace QXPackage::Vorlane
