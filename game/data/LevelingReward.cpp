/*
 * Computes a reward from whole-number parameters with one closed formula and turns it into a cost
 * of the configured kind. The last level asked for is cached by level alone, so ResetCache must
 * follow a change of parameters.
 */
#include "game/data/LevelingReward.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

double LevelingReward::GetValueForEachLevel(int32_t level) {
    if (level == _cacheLevel) return _cacheExp;
    _cacheLevel = level;
    // 32-bit values as authored; the products are taken wide so that no level overflows.
    int64_t b = _levelBracket;
    // A bracket size of 0 avoids the division and leaves one endless bracket: a is 0, r is the
    // level, and the curve is a straight line.
    int64_t a = b == 0 ? 0 : level / b;
    int64_t r = level - a * b;
    // The middle term sums the full brackets, the last one the started bracket. With first 100,
    // add 10, bracket 5 and level 12, a is 2 and r is 2: 100 + 150 + 60 = 310.
    int64_t v = _firstExp + int64_t(_add) * b * a * (a + 1) / 2 + int64_t(_add) * (a + 1) * r;
    _cacheExp = double(int32_t(v));
    return v;
}

Cost LevelingReward::GetRequireCostForLevelUp(int32_t level) {
    double v = GetValueForEachLevel(level);
    if (v < 0) return Cost::NotAvailable;
    return Cost(_costType, v);
}

void LevelingReward::LevelTest() {
    engine::Log::Info(LevelTestText(_testRange.min, _testRange.max));
}

void LevelingReward::ResetCache() {
    _cacheLevel = -1;
    _cacheExp = 0;
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::LevelingReward) {
    type.BaseType<QXPackage::Vorlane::Leveling>();
}
