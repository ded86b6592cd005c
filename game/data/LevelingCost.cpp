/*
 * Wraps the inherited curve value in the configured currency; a negative value, as past the last
 * level, becomes NotAvailable, while 0 is still a cost.
 */
#include "game/data/LevelingCost.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

Cost LevelingCost::GetRequireCostForLevelUp(int32_t level) {
    double v = GetValueForEachLevel(level);
    if (v < 0) return Cost::NotAvailable;
    return Cost(_costType, v);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::LevelingCost) {
    type.BaseType<QXPackage::Vorlane::LevelingExp>();
}
