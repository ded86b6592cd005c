// The idle-style amounts of DoubleExtension and LongExtension: whole numbers
// below a million, then groups of three digits with a letter per group.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/DoubleExtension.h"
#include "framework/LongExtension.h"
#include "framework/Utility.h"

namespace {

using QXPackage::DoubleExtension;
using QXPackage::LongExtension;

TEST(DoubleExtension, ToFormatted) {
    // The letter is picked before rounding. 1234567 is 1234.567 thousands and gives "1,235A", and
    // 999999999 rounds up to "1,000,000A" instead of moving on to "1,000B". 2.5 becomes 3, so that
    // half is rounded up, not to the even 2.
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999999, "999,999"},
        {1e6, "1,000A"},
        {1234567, "1,235A"},
        {999999999, "1,000,000A"},
        {-2.5e6, "-2,500A"},
        {1e9, "1,000B"},
        {5e9, "5,000B"},
        {2.5, "3"},
        {2e78, "2,000Y"},
        // 26 groups and more take two letters.
        {2e81, "2,000AZ"},
        {2e84, "2,000AA"},
    };
    for (auto& c : cases) EXPECT_EQ(DoubleExtension::ToFormatted(c.value), c.text) << c.value;
}

// Values that cannot be split into groups get a fixed text, and infinity keeps its sign.
TEST(DoubleExtension, ToFormattedOfValuesThatAreNoAmount) {
    EXPECT_EQ(DoubleExtension::ToFormatted(std::nan("")), "NaN");
    EXPECT_EQ(DoubleExtension::ToFormatted(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(DoubleExtension::ToFormatted(-std::numeric_limits<double>::infinity()), "-Infinity");
    // The largest double ends: 103 groups.
    EXPECT_FALSE(DoubleExtension::ToFormatted(std::numeric_limits<double>::max()).empty());
}

TEST(LongExtension, ToFormatted) {
    // Exactly a million still shows in full here, unlike the double form, and letters begin at
    // 1000001. The smallest int64 matters because its magnitude does not fit into an int64, so
    // plain negation would overflow.
    struct Case {
        int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {1000000, "1,000,000"},
        {-1000000, "-1,000,000"},
        {1000001, "1,000A"},
        {1000000000, "1,000B"},
        {1000000000000, "1,000C"},
        {std::numeric_limits<int64_t>::max(), "9,223E"},
        {std::numeric_limits<int64_t>::min(), "-9,223E"},
    };
    for (auto& c : cases) EXPECT_EQ(LongExtension::ToFormatted(c.value), c.text) << c.value;
}

TEST(IdleAmount, TheBuilderFormAppendsAndTheSharedBuilderIsRefilled) {
    std::string sb = "cost: ";
    DoubleExtension::ToFormatted(sb, 1234567);
    EXPECT_EQ(sb, "cost: 1,235A");
    // The form that returns a text leaves it in the shared builder. The next call gives "7" and
    // not "57", so the builder is emptied first.
    EXPECT_EQ(LongExtension::ToFormatted(5), "5");
    EXPECT_EQ(QXPackage::Utility::stringBuilder, "5");
    EXPECT_EQ(DoubleExtension::ToFormatted(7), "7");
}

}  // namespace
