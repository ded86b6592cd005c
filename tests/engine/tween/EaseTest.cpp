/*
 * Checks EaseValue, which maps a share of time to a share of the way. One test compares chosen
 * curves with known values; the other walks EnumNames, so a curve listed there has its ends
 * checked without a new row.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(Ease, ValuesAtFixedPoints) {
    // In and out curves mirror each other: InBounce 0.234375 and OutBounce 0.765625 add up to 1.
    // The back and elastic rows go below 0 or above 1, so results must not be clamped.
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f, 0.5f},           {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},   {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},       {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},      {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InCirc, 0.5f, 0.13397460f},    {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},    {Ease::OutElastic, 0.5f, 1.015625f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << "ease " << int(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    for (const auto& [name, ease] : EnumNames<Ease>::entries) {
        EXPECT_FLOAT_EQ(EaseValue(ease, 0), 0) << name;
        EXPECT_FLOAT_EQ(EaseValue(ease, 1), 1) << name;
        // Times outside 0 to 1 are held at the ends, even for curves that overshoot between them.
        EXPECT_FLOAT_EQ(EaseValue(ease, -0.5f), 0) << name;
        EXPECT_FLOAT_EQ(EaseValue(ease, 2), 1) << name;
    }
}

}  // namespace
}  // namespace engine
