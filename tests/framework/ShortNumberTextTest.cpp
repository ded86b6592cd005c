// K/M/G amounts, clock texts and one-unit durations of IntExtension and
// FloatExtension.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "framework/FloatExtension.h"
#include "framework/IntExtension.h"

namespace {

using QXPackage::FloatExtension;
using QXPackage::IntExtension;

// Amounts from 1000 up are shortened to one decimal and a unit letter, and a zero decimal is
// dropped: 1000 gives 1K, while 1.25 thousand rounds up to 1.3K. Negative amounts keep their full
// digits, which also covers INT_MIN, whose negation does not fit in an int.
TEST(IntExtension, ToFormatted) {
    struct Case {
        int value;
        const char* text;
    } cases[] = {
        {999, "999"},      {1500, "1.5K"},     {1000, "1K"},     {1250, "1.3K"},           {1000000, "1M"},
        {2500000, "2.5M"}, {2000000000, "2G"}, {-5000, "-5000"}, {INT_MIN, "-2147483648"},
    };
    for (auto& c : cases) EXPECT_EQ(IntExtension::ToFormatted(c.value), c.text) << c.value;
}

// Below 1000 one decimal is kept, so 999.94 gives 999.9. The letters go on past G to T, P and E,
// and a missing number has its own text.
TEST(FloatExtension, ToFormatted) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {999.94f, "999.9"}, {-1234.0f, "-1234"}, {1234.0f, "1.2K"}, {1234567.0f, "1.2M"},
        {3e9f, "3G"},       {4e12f, "4T"},       {1.5e15f, "1.5P"}, {2e18f, "2E"},
    };
    for (auto& c : cases) EXPECT_EQ(FloatExtension::ToFormatted(c.value), c.text) << c.value;
    EXPECT_EQ(FloatExtension::ToFormatted(std::nanf("")), "NaN");
}

// Larger fields appear once they are needed: 86461 is one day and 61 seconds, so it reads
// 1:00:01:01. Without fraction digits a started second counts as full, which turns 59.2 into
// 01:00. With two digits the rest is cut off, so 5.678 shows 05.67.
TEST(FloatExtension, ToTimeFormatted) {
    struct Case {
        float seconds;
        int fractionDigits;
        const char* text;
    } cases[] = {
        {0, 0, "00:00"},     {61, 0, "01:01"},        {3661, 0, "1:01:01"}, {86461, 0, "1:00:01:01"},
        {59.2f, 0, "01:00"}, {5.678f, 2, "00:05.67"}, {-61, 0, "-01:01"},
    };
    for (auto& c : cases)
        EXPECT_EQ(FloatExtension::ToTimeFormatted(c.seconds, c.fractionDigits), c.text) << c.seconds;
    // In single precision the fraction digit of 59.2 may come out one lower.
    std::string t = FloatExtension::ToTimeFormatted(59.2f, 1);
    EXPECT_TRUE(t == "00:59.2" || t == "00:59.1") << t;
}

// The largest whole unit stands alone and the remainder is dropped: 3599 seconds are 59 minutes,
// not 60. The unit is chosen before rounding, so 59.6 stays in seconds and reads 60.
TEST(FloatExtension, ToShortTime) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {
        {3599, "59<size=80%>M</size>"},         {59.6f, "60"}, {0.4f, "0"}, {-7200, "-2<size=80%>H</size>"},
        {3 * 86400 + 5, "3<size=80%>D</size>"},
    };
    for (auto& c : cases) EXPECT_EQ(FloatExtension::ToShortTime(c.seconds), c.text) << c.seconds;
}

// Converting a float to an integer that cannot hold it is undefined in C++, and 1e30 seconds
// exceed a 64-bit integer. The exact text is left open; it only has to exist.
TEST(FloatExtension, TextsOfHugeOrMissingTimesStayDefined) {
    EXPECT_FALSE(FloatExtension::ToTimeFormatted(1e30f, 2).empty());
    EXPECT_FALSE(FloatExtension::ToShortTime(std::nanf("")).empty());
}

}  // namespace
