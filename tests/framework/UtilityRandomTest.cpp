// Weighted random choice, ratios, picks and shuffles of Utility, and the integer
// picks of Range.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/testing/Harness.h"
#include "framework/BetterList.h"
#include "framework/Range.h"
#include "framework/Utility.h"

namespace {

using QXPackage::Utility;

// Draws the given values in turn: Value() for floats, Range(int) for integers.
class ScriptedRandom : public engine::Random {
public:
    // Both lists are read in a circle, so a single entry repeats for every draw. A list must be
    // filled before its method draws from it, since an empty one would mean a remainder by zero.
    std::vector<float> values;
    std::vector<int> ints;
    size_t next = 0, nextInt = 0;
    float Value() override { return values[next++ % values.size()]; }
    int Range(int min, int max) override {
        // An empty interval returns min and uses up no scripted value. Otherwise the scripted
        // value is returned as it is, without a check against min and max, so each test must
        // choose draws that fit its own total.
        if (max <= min) return min;
        return ints[nextInt++ % ints.size()];
    }
};

// Runs on real random draws, so it asserts only results that hold for every draw. A lone positive
// weight always wins, and when all weights are 0 the last index is returned.
TEST(UtilityRandom, IntegerWeights) {
    engine::testing::Harness h;
    std::vector<int> middle{0, 5, 0};
    std::vector<int> zeros{0, 0, 0};
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(Utility::GetRandSelect(middle), 1);
        EXPECT_EQ(Utility::GetRandSelect(zeros), 2);
    }
    std::vector<int> none;
    // Three answers exist for an empty list: 0, which looks like a valid index, -1 from the
    // NullToNegative form, and the caller's own value for a BetterList.
    EXPECT_EQ(Utility::GetRandSelect(none), 0);
    EXPECT_EQ(Utility::GetRandSelectNullToNegative(none), -1);
    QXPackage::BetterList<int> empty;
    EXPECT_EQ(Utility::GetRandSelect(empty, 99), 99);
}

TEST(UtilityRandom, IntegerWeightsFollowTheDrawFromTheTop) {
    engine::testing::Harness h;
    ScriptedRandom scripted;
    // The shared generator now points at a local object, so it has to be taken out again before
    // the test returns.
    engine::Random::SetShared(&scripted);
    // Weights 2, 3, 5 (total 10): from the last entry down, 5..9 give 2, 2..4 give 1, 0..1 give 0.
    std::vector<int> w{2, 3, 5};
    // The draws sit on both edges of each band, where an error of one in the comparison would
    // show: 1 still gives index 0, 2 already gives 1, and 5 gives 2.
    struct Case {
        int draw, index;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {9, 2}};
    for (auto& c : cases) {
        scripted.ints = {c.draw};
        scripted.nextInt = 0;
        EXPECT_EQ(Utility::GetRandSelect(w), c.index) << c.draw;
    }
    // The checks above use EXPECT, which does not leave the test on failure, so this line is
    // reached even when a case fails.
    engine::Random::SetShared(nullptr);
}

TEST(UtilityRandom, FloatWeightsNeverPickAnEntryOfWeightZero) {
    engine::testing::Harness h;
    ScriptedRandom scripted;
    engine::Random::SetShared(&scripted);
    // A draw at the very top of [0, total] used to land on the trailing weight 0.
    scripted.values = {1.0f};
    std::vector<float> trailingZero{1.0f, 0.0f};
    EXPECT_EQ(Utility::GetRandSelect(trailingZero), 0);
    std::vector<float> middle{0.0f, 5.0f, 0.0f};
    EXPECT_EQ(Utility::GetRandSelect(middle), 1);
    // A draw of 0 when rounding leaves the running total a little above it used
    // to fall through to the leading weight 0.
    scripted.values = {0.0f};
    std::vector<float> rounding{0.0f, 0.1f, 0.2f, 0.3f};
    EXPECT_NE(Utility::GetRandSelect(rounding), 0);
    EXPECT_EQ(Utility::GetRandSelect(middle), 1);
    engine::Random::SetShared(nullptr);

    // The scripted generator is gone by now, so these are ordinary draws. Index 0 has weight 0 and
    // must not come up in any of them.
    for (int i = 0; i < 500; ++i) {
        int pick = Utility::GetRandSelect(rounding);
        EXPECT_GE(pick, 1);
    }
    std::vector<float> zeros{0.0f, 0.0f};
    // If no weight is positive the last index is returned, as with integers, so the promise about
    // zero weights holds only when some weight is above 0.
    EXPECT_EQ(Utility::GetRandSelect(zeros), 1);
    std::vector<float> none;
    EXPECT_EQ(Utility::GetRandSelect(none), 0);
    EXPECT_EQ(Utility::GetRandSelectNullToNegative(none), -1);
    QXPackage::BetterList<float> list;
    EXPECT_EQ(Utility::GetRandSelect(list, -7), -7);
    list.Add(0.0f);
    list.Add(2.0f);
    // The fallback -7 is for an empty list only. With entries present, the one positive weight
    // decides.
    EXPECT_EQ(Utility::GetRandSelect(list, -7), 1);
}

TEST(UtilityRandom, FloatWeightsFollowTheDraw) {
    engine::testing::Harness h;
    ScriptedRandom scripted;
    engine::Random::SetShared(&scripted);
    std::vector<float> w{1.0f, 1.0f, 2.0f};  // total 4: [2, 4] gives 2, [1, 2) gives 1, [0, 1) gives 0
    struct Case {
        float value;
        int index;
    } cases[] = {{0.0f, 0}, {0.2f, 0}, {0.25f, 1}, {0.45f, 1}, {0.5f, 2}, {1.0f, 2}};
    // The drawn value is scaled by the total of 4: 0.2 becomes 0.8 and gives index 0, 0.25 becomes
    // exactly 1 and gives 1, 0.45 becomes 1.8 and still gives 1, 0.5 becomes 2 and gives 2. A
    // value on a boundary belongs to the higher index.
    for (auto& c : cases) {
        scripted.values = {c.value};
        scripted.next = 0;
        EXPECT_EQ(Utility::GetRandSelect(w), c.index) << c.value;
    }
    engine::Random::SetShared(nullptr);
}

TEST(UtilityRandom, RatiosPicksAndShuffles) {
    engine::testing::Harness h;
    EXPECT_FALSE(Utility::GetRandRatio(0.0f));
    std::vector<int> items{4, 8, 15, 16, 23, 42};
    std::set<int> seen;
    // With 200 picks from six entries, the chance that a given one is missed is (5/6)^200, far
    // below one in a billion, so requiring all of them is not a source of random failures.
    for (int i = 0; i < 200; ++i) seen.insert(Utility::PickRandom(items));
    EXPECT_EQ(seen, std::set<int>(items.begin(), items.end()));
    EXPECT_NE(std::find(items.begin(), items.end(), Utility::PickRandomFixed(items)), items.end());
    std::vector<int> empty;
    EXPECT_THROW(Utility::PickRandom(empty), std::out_of_range);

    std::vector<int> input = items;
    std::vector<int> shuffled = Utility::ShuffleList(input);
    // The shuffle takes the entries out of the list it is given. A caller that still needs the
    // original must pass a copy, as done here.
    EXPECT_TRUE(input.empty());
    // The order is random, so only the contents can be compared. Sorting is enough because items
    // is already in ascending order.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, items);
}

TEST(RangePick, IntegerPicks) {
    engine::testing::Harness h;
    std::set<int> wide;
    for (int i = 0; i < 300; ++i) {
        wide.insert(QXPackage::Range(2, 5).PickInt());
        // Shorter than 1: always max - 1, even below min.
        EXPECT_EQ(QXPackage::Range(3, 3.5f).PickInt(), 2);
        EXPECT_EQ(QXPackage::Range(5, 5).PickInt(), 4);
        EXPECT_EQ(QXPackage::Range(0, 1).PickInt(), 0);
    }
    EXPECT_EQ(wide, (std::set<int>{2, 3, 4}));
}

TEST(RangePick, TheTopOfTheRangeIsNeverPicked) {
    engine::testing::Harness h;
    ScriptedRandom scripted;
    scripted.values = {1.0f};
    engine::Random::SetShared(&scripted);
    // A draw of 1 reaches 2 + 1 * 3 = 5, which the integer pick must bring down to 4. The float
    // pick on the next line may return the top itself.
    EXPECT_EQ(QXPackage::Range(2, 5).PickInt(), 4);
    EXPECT_FLOAT_EQ(QXPackage::Range(2, 5).PickFloat(), 5.0f);
    scripted.values = {0.5f};
    // 2.5 to the even neighbour.
    EXPECT_EQ(QXPackage::Range(2, 3).PickIntRound(), 2);
    // 3.5 also goes to its even neighbour, which this time lies above it. Together the two cases
    // rule out both "always down" and "always up".
    EXPECT_EQ(QXPackage::Range(3, 4).PickIntRound(), 4);
    engine::Random::SetShared(nullptr);
    EXPECT_FLOAT_EQ(QXPackage::Range(0, 10).Lerp(1.5f), 10.0f);
    EXPECT_FLOAT_EQ(QXPackage::Range(0, 10).Lerp(-1.0f), 0.0f);
}

}  // namespace
