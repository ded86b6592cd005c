/*
 * Computes the curve in closed form instead of summing level by level, and remembers the last
 * result so that repeated queries for one level are cheap. The cache is keyed by level alone, so a
 * change to the curve's parameters needs ResetCache before the next query.
 */
#include "game/data/LevelingExp.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

double LevelingExp::GetValueForEachLevel(int32_t level) {
    // Tested before the cache, so a query past the end leaves the cached level as it was.
    if (level > _maxLevel) return -1;
    if (level == _cacheLevel) return _cacheExp;
    _cacheLevel = level;
    double v;
    if (_pow <= 1) {
        v = _firstExp + _add * level;
    } else {
        double p = _pow;
        float pMinusOne = _pow - 1.0f;
        // With first 100, factor 2, add 10 and level 3 this is 100 x 8 + 10 x ((4 - 1) x 2 / 1 +
        // 1) = 870. At level 0 the add term cancels to 0. The division is why factors of 1 or less
        // take the linear branch.
        v = _firstExp * std::pow(p, level) +
            _add * ((std::pow(p, level - 1) - 1) * p / double(pMinusOne) + 1);
    }
    if (_mathRound) v = std::nearbyint(v);
    _cacheExp = v;
    return v;
}

void LevelingExp::LevelTest() {
    engine::Log::Info(LevelTestText(_testRange.min, _testRange.max));
}

void LevelingExp::ResetCache() {
    _cacheLevel = -1;
    _cacheExp = 0;
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::LevelingExp) {
    type.BaseType<QXPackage::Vorlane::Leveling>();
}
