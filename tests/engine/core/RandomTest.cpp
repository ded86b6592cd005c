// The shared generator can be replaced by a test's own, and the harness puts the
// real one back.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/testing/Harness.h"

namespace {

// Replaces only the unit draw and the whole-number range; the range for floats is inherited and
// works through Value.
class FixedRandom : public engine::Random {
public:
    float Value() override { return 1.0f; }
    int Range(int min, int) override { return min; }
};

TEST(Random, AReplacementServesEveryDrawUntilRemoved) {
    engine::testing::Harness h;
    FixedRandom fixed;
    engine::Random::SetShared(&fixed);
    EXPECT_EQ(engine::Random::Shared().Value(), 1.0f);
    // With Value fixed at 1 the draw lands on the upper end: 2 + (5 - 2) * 1 = 5.
    EXPECT_EQ(engine::Random::Shared().Range(2.0f, 5.0f), 5.0f);
    EXPECT_EQ(engine::Random::Shared().Range(3, 9), 3);
    // The engine keeps a bare pointer, and fixed is destroyed before the harness, so it is taken
    // out while still alive.
    engine::Random::SetShared(nullptr);
    EXPECT_NE(&engine::Random::Shared(), &fixed);
}

TEST(Random, TheHarnessRestoresTheSharedGenerator) {
    FixedRandom fixed;
    engine::Random::SetShared(&fixed);
    {
        engine::testing::Harness h;
        // Creating the harness is already enough to remove a replacement left behind by earlier
        // code.
        EXPECT_NE(&engine::Random::Shared(), &fixed);
    }
    EXPECT_NE(&engine::Random::Shared(), &fixed);
}

TEST(Random, SeededDrawsRepeat) {
    engine::Random a(7), b(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

}  // namespace
