// Levelling curves: values per level, the cache, and experience turned into levels.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/CampaignModel.h"
#include "game/data/LevelingCost.h"
#include "game/data/LevelingExp.h"
#include "game/data/LevelingReward.h"
#include "game/data/StageModel.h"

using namespace QXPackage::Vorlane;

namespace {

// Fills the fields by hand, so a test controls the whole curve: first is the value at level 0, pow
// the growth per level and add the amount that each level contributes.
LevelingExp Exp(double first, float pow, double add, int maxLevel = 100, bool round = false) {
    LevelingExp c;
    c._firstExp = first;
    c._pow = pow;
    c._add = add;
    c._maxLevel = maxLevel;
    c._mathRound = round;
    return c;
}

LevelingReward Reward(int first, int add, int bracket) {
    LevelingReward c;
    c._firstExp = first;
    c._add = add;
    c._levelBracket = bracket;
    return c;
}

}  // namespace

// With a growth of 1 the value is first + add x level, so level 2 gives 100 + 10 x 2 = 120. The
// series quotient divides by pow - 1, which would be zero here. Level 3 lies past the maximum of 2
// and answers -1.
TEST(LevelingExp, LinearCurveStopsAtItsMaximum) {
    LevelingExp c = Exp(100, 1, 10, 2);
    EXPECT_DOUBLE_EQ(c.GetValueForEachLevel(0), 100);
    EXPECT_DOUBLE_EQ(c.GetValueForEachLevel(1), 110);
    EXPECT_DOUBLE_EQ(c.GetValueForEachLevel(2), 120);
    EXPECT_DOUBLE_EQ(c.GetValueForEachLevel(3), -1);
    EXPECT_EQ(c._cacheLevel, 2);  // a level past the maximum is not cached
    EXPECT_EQ(c.GetMaxLevel(), 2);
}

// The value is first x pow^level plus add times a series of level terms. The closed form of the
// series is (pow^(level - 1) - 1) x pow / (pow - 1) + 1: at pow 2 and level 3 it is (4 - 1) x 2 /
// 1 + 1 = 7, and at level 0 it comes to 0.
TEST(LevelingExp, GeometricCurveAddsTheGeometricSeries) {
    struct Case {
        double first;
        float pow;
        double add;
        int level;
        double want;
    };
    const Case cases[] = {
        {10, 2, 5, 0, 10},   // 10 + 5 x ((0.5 - 1) x 2 / 1 + 1)
        {10, 2, 5, 1, 25},   // 20 + 5 x 1
        {10, 2, 5, 3, 115},  // 80 + 5 x (1 + 2 + 4)
        {1, 3, 1, 2, 13},    // 9 + (1 + 3)
        {0, 1.5f, 2, 2, 5},  // 2 x (1 + 1.5)
    };
    for (const Case& k : cases) {
        LevelingExp c = Exp(k.first, k.pow, k.add);
        EXPECT_NEAR(c.GetValueForEachLevel(k.level), k.want, 1e-9) << "pow " << k.pow << " level " << k.level;
    }
}

TEST(LevelingExp, GrowthFactorMinusOneIsSinglePrecision) {
    // 1.1f - 1 in float is 0.100000024, not 0.1: the series term follows it.
    LevelingExp c = Exp(0, 1.1f, 1, 10);
    double p = double(1.1f);
    // A first value of 0 removes the power term and add is 1, so level 2 leaves the bare series,
    // about 2.1.
    double want = (p - 1) * p / double(1.1f - 1.0f) + 1;
    EXPECT_DOUBLE_EQ(c.GetValueForEachLevel(2), want);
}

// Two ties are needed to tell the rule apart: rounding halves up would turn 2.5 into 3, and
// cutting off the fraction would turn 3.5 into 3.
TEST(LevelingExp, RoundsHalfToEvenWhenAsked) {
    LevelingExp c = Exp(2.5, 1, 0, 10, true);
    EXPECT_DOUBLE_EQ(c.GetValueForEachLevel(0), 2);
    LevelingExp d = Exp(3.5, 1, 0, 10, true);
    EXPECT_DOUBLE_EQ(d.GetValueForEachLevel(0), 4);
}

TEST(LevelingExp, CacheAnswersTheSameLevelUntilReset) {
    LevelingExp c = Exp(100, 1, 10);
    EXPECT_DOUBLE_EQ(c.GetValueForEachLevel(4), 140);
    c._firstExp = 0;  // a changed parameter does not show while the cache holds level 4
    EXPECT_DOUBLE_EQ(c.GetValueForEachLevel(4), 140);
    // Asking for level 5 misses the cache, so the changed first value counts at last: 0 + 10 x 5.
    // Level 5 then replaces level 4 as the cached one.
    EXPECT_DOUBLE_EQ(c.GetValueForEachLevel(5), 50);
    c._firstExp = 100;
    // Without the reset the next call would still answer the cached 50.
    c.ResetCache();
    EXPECT_EQ(c._cacheLevel, -1);
    EXPECT_DOUBLE_EQ(c.GetValueForEachLevel(5), 150);
}

// The step is add x (level / bracket + 1) in whole brackets. Level 25 with bracket 10 is 100 + 10
// x 10 + 10 x 20 + 5 x 30 = 550. A bracket of 0 keeps the step constant: 100 + 40 x 10 = 500.
TEST(LevelingReward, StepGrowsWithEachBracket) {
    struct Case {
        int bracket;
        int level;
        double want;
    };
    const Case cases[] = {
        {10, 0, 100},  {10, 5, 150}, {10, 10, 200}, {10, 15, 300}, {10, 20, 400},
        {10, 25, 550}, {0, 0, 100},  {0, 7, 170},   {0, 40, 500},
    };
    for (const Case& k : cases) {
        LevelingReward c = Reward(100, 10, k.bracket);
        EXPECT_DOUBLE_EQ(c.GetValueForEachLevel(k.level), k.want)
            << "bracket " << k.bracket << " level " << k.level;
    }
}

TEST(LevelingReward, CacheAnswersTheSameLevel) {
    LevelingReward c = Reward(100, 10, 10);
    EXPECT_DOUBLE_EQ(c.GetValueForEachLevel(5), 150);
    c._firstExp = 0;
    EXPECT_DOUBLE_EQ(c.GetValueForEachLevel(5), 150);
    EXPECT_DOUBLE_EQ(c.GetValueForEachLevel(6), 60);
    c.ResetCache();
    EXPECT_DOUBLE_EQ(c.GetValueForEachLevel(6), 60);
}

TEST(Leveling, AddExpClimbsWhileTheNeedIsCovered) {
    LevelingExp c = Exp(100, 1, 10, 3);  // needs 100, 110, 120, 130 for levels 0..3
    int64_t exp = 250;
    // Levels 0 and 1 cost 100 + 110 = 210. The 40 left do not cover 120, so the climb ends at 2
    // and exp keeps the rest.
    EXPECT_EQ(Leveling::AddExp(c, 0, exp), 2);
    EXPECT_EQ(exp, 40);

    exp = 1000;  // past the last level there is no need any more
    // All four needs sum to 460, and the result 4 is one past _maxLevel. There the curve answers
    // -1, which must end the climb and not count as a need that is met.
    EXPECT_EQ(Leveling::AddExp(c, 0, exp), 4);
    EXPECT_EQ(exp, 1000 - 460);

    exp = 1000;
    // The extra argument stops the climb at 1, although 900 would pay for more; the surplus stays
    // with the caller.
    EXPECT_EQ(Leveling::AddExp(c, 0, 1, exp), 1);
    EXPECT_EQ(exp, 900);

    exp = 99;
    EXPECT_EQ(Leveling::AddExp(c, 0, exp), 0);
    EXPECT_EQ(exp, 99);
}

TEST(LevelingCost, CostOfTheCurvesKindOrNotAvailable) {
    LevelingCost c;
    c._firstExp = 100;
    c._pow = 1;
    c._add = 10;
    c._maxLevel = 2;
    c._costType = QXPackage::CostType::CashPoint;
    QXPackage::Cost cost = c.GetRequireCostForLevelUp(2);
    EXPECT_EQ(cost._type, QXPackage::CostType::CashPoint);
    EXPECT_DOUBLE_EQ(cost._cost, 120);
    // The curve's -1 must not become a price, so a negative value turns into NotAvailable. The
    // reward curve below gets there with its own value of -5.
    EXPECT_EQ(c.GetRequireCostForLevelUp(3)._type, QXPackage::CostType::NotAvailable);

    LevelingReward r = Reward(100, 10, 10);
    r._costType = QXPackage::CostType::Point;
    EXPECT_DOUBLE_EQ(r.GetRequireCostForLevelUp(15)._cost, 300);
    LevelingReward negative = Reward(-5, 0, 0);
    EXPECT_EQ(negative.GetRequireCostForLevelUp(1)._type, QXPackage::CostType::NotAvailable);
}

TEST(LevelingCost, LevelTestListsValuesAndTheirTotal) {
    engine::LogCapture log;
    LevelingExp c = Exp(100, 1, 10, 50);
    // The end of the range is exclusive: levels 0, 1 and 2 are listed, and 100 + 110 + 120 = 330.
    c._testRange = QXPackage::Range(0, 3);
    c.LevelTest();
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().text, "0 : 100\n1 : 110\n2 : 120\ntotal : 330");
    LevelingReward r = Reward(1, 1, 0);
    // A range this wide is sampled in 100 lines, but the total still covers all levels from 0 to
    // 299: 1 + 2 + ... + 300 = 45150.
    r._testRange = QXPackage::Range(0, 300);
    r.LevelTest();
    const std::string& text = log.Lines().back().text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 100);
    EXPECT_EQ(text.substr(0, 8), "0 : 1\n3 ");  // levels 0 + t x 300, t = i / 99
    EXPECT_NE(text.find("\n300 : 301\ntotal : 45150"),
              std::string::npos);  // the last sampled level is the maximum itself
}

TEST(Rewards, ChapterAndStageRewardsFollowTheirCurves) {
    auto curve = std::make_shared<LevelingReward>();
    curve->_firstExp = 100;
    curve->_add = 10;
    curve->_levelBracket = 10;
    CampaignModel chapter;
    chapter._level = 15;
    chapter._reward = curve;
    // The chapter reads the curve at its own _level, whereas a stage is given the level by the
    // caller.
    EXPECT_DOUBLE_EQ(chapter.GetReward()._cost, 300);
    StageModel stage;
    stage._reward = curve;
    EXPECT_DOUBLE_EQ(stage.GetReward(5)._cost, 150);
    // Drops the stage's hold on the curve. A missing curve must give NotAvailable and an error in
    // the log, not a crash.
    stage._reward.reset();
    engine::LogCapture log;
    EXPECT_EQ(stage.GetReward(5)._type, QXPackage::CostType::NotAvailable);
    EXPECT_TRUE(log.HasErrors());
}
