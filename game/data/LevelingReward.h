// A piecewise-linear reward curve in whole numbers: within bracket a (of
// `_levelBracket` levels each) every level adds `_add` x (a + 1), so a reward
// grows faster the further a player gets. The last computed level is cached.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/Cost.h"
#include "framework/Range.h"
#include "game/data/Leveling.h"

namespace QXPackage::Vorlane {

class LevelingReward : public Leveling {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.LevelingReward";

    int32_t _firstExp = 0;
    int32_t _add = 0;
    int32_t _levelBracket = 0;
    bool _mathRound = false;  // authored, never read: the values are whole
    Range _testRange;         // levels listed by LevelTest
    int32_t _cacheLevel = -1;
    double _cacheExp = 0;
    CostType _costType = CostType::Point;

    int32_t GetMaxLevel() override { return 0; }
    double GetValueForEachLevel(int32_t level) override;
    // A cost of the curve's kind; not available for a negative value.
    virtual Cost GetRequireCostForLevelUp(int32_t level);
    void ResetCache();
    // Authoring: logs the values over the test range and their total.
    void LevelTest();

    template <class V>
    void Fields(V& v) {
        v("_firstExp", _firstExp);
        v("_add", _add);
        v("_levelBracket", _levelBracket);
        v("_mathRound", _mathRound);
        v("_testRange", _testRange);
        v("_cacheLevel", _cacheLevel);
        v("_cacheExp", _cacheExp);
        v("_costType", _costType);
    }
};

}  // namespace QXPackage::Vorlane
