#include "game/data/Leveling.h"

#include <cmath>
#include <limits>

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

namespace {

int32_t AddExpUpTo(Leveling& curve, int32_t level, int32_t limit, int64_t& exp) {
    while (level < limit) {
        double need = std::nearbyint(curve.GetValueForEachLevel(level));
        if (need <= 0 || double(exp) < need) break;
        exp -= int64_t(need);
        ++level;
    }
    return level;
}

}  // namespace

int32_t Leveling::AddExp(Leveling& curve, int32_t currentLevel, int64_t& currentExp) {
    return AddExpUpTo(curve, currentLevel, std::numeric_limits<int32_t>::max(), currentExp);
}

int32_t Leveling::AddExp(Leveling& curve, int32_t currentLevel, int32_t limitLevel, int64_t& currentExp) {
    return AddExpUpTo(curve, currentLevel, limitLevel, currentExp);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::Leveling) {}
