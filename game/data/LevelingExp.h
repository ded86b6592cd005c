// A geometric (or, with a growth factor of 1 or less, linear) levelling curve:
// value(level) = first x p^level + add x (1 + p + ... + p^(level - 1)), up to
// `_maxLevel`; past it the value is -1. The last computed level is cached, and the
// cache is stored with the asset, so authored assets carry `_cacheLevel` -1.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/Range.h"
#include "game/data/Leveling.h"

namespace QXPackage::Vorlane {

class LevelingExp : public Leveling {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.LevelingExp";

    int32_t _maxLevel = 0;
    double _firstExp = 0;
    float _pow = 1;
    double _add = 0;
    bool _mathRound = false;
    Range _testRange;  // levels listed by LevelTest
    int32_t _cacheLevel = -1;
    double _cacheExp = 0;

    int32_t GetMaxLevel() override { return _maxLevel; }
    double GetValueForEachLevel(int32_t level) override;
    void ResetCache();
    // Authoring: logs the values over the test range and their total.
    void LevelTest();

    template <class V>
    void Fields(V& v) {
        v("_maxLevel", _maxLevel);
        v("_firstExp", _firstExp);
        v("_pow", _pow);
        v("_add", _add);
        v("_mathRound", _mathRound);
        v("_testRange", _testRange);
        v("_cacheLevel", _cacheLevel);
        v("_cacheExp", _cacheExp);
    }
};

}  // namespace QXPackage::Vorlane
