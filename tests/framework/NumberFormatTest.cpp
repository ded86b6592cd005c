// Number texts in the invariant English culture: groups of three with ",",
// halves away from zero on the exact value of the double, and the default text
// of a number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/NumberFormat.h"

namespace {

using QXPackage::NumberFormat;

// Rounding comes before grouping: 999999.5 becomes 1000000 and then "1,000,000". A value that
// rounds to zero loses its sign, so -0.4 gives "0", and 1e21 shows that the range is not limited
// to 64-bit integers.
TEST(NumberFormat, GroupedWholeNumbers) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1234, "1,234"},
        {-1234567, "-1,234,567"},
        {2.5, "3"},
        {-2.5, "-3"},
        {3.5, "4"},
        {0.4, "0"},
        {-0.4, "0"},
        {999999.5, "1,000,000"},
        {1e21, "1,000,000,000,000,000,000,000"},
    };
    for (auto& c : cases) EXPECT_EQ(NumberFormat::Grouped(c.value), c.text) << c.value;
}

// The zero is dropped after rounding, so 1.96 becomes 2.0 and then "2". Unlike Grouped, this form
// puts no commas in: 1234.56 gives "1234.6".
TEST(NumberFormat, OneDecimalDropsATrailingZero) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {2.0, "2"},
        {1.5, "1.5"},
        {1.25, "1.3"},
        {0.25, "0.3"},
        {1.96, "2"},
        {-1.25, "-1.3"},
        // 0.15 is stored just below 0.15, so it rounds down.
        {0.15, "0.1"},
        {1234.56, "1234.6"},
    };
    for (auto& c : cases) EXPECT_EQ(NumberFormat::OneDecimal(c.value), c.text) << c.value;
}

TEST(NumberFormat, NonFiniteValues) {
    EXPECT_EQ(NumberFormat::Grouped(std::nan("")), "NaN");
    EXPECT_EQ(NumberFormat::Grouped(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(NumberFormat::OneDecimal(-std::numeric_limits<double>::infinity()), "-Infinity");
}

// The text changes to an exponent at 1E+15 upwards and between 0.0001 and 0.00001 downwards. The
// exponent carries its sign and at least two digits, as in "1E-05".
TEST(NumberFormat, DefaultTextOfANumber) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {1.5, "1.5"},    {-2.5, "-2.5"},     {123.456, "123.456"}, {1e14, "100000000000000"},
        {1e15, "1E+15"}, {0.0001, "0.0001"}, {0.00001, "1E-05"},   {1.25e20, "1.25E+20"},
        {0, "0"},
    };
    for (auto& c : cases) EXPECT_EQ(NumberFormat::Default(c.value), c.text) << c.value;
}

// The width is a minimum: 5 is filled up to "05", while 123 keeps its three digits at width 2.
// Each call adds to the end of the string and keeps what is there.
TEST(NumberFormat, PaddedIntegers) {
    std::string s;
    NumberFormat::AppendPadded(s, 5, 2);
    s += '|';
    NumberFormat::AppendPadded(s, 123, 2);
    s += '|';
    NumberFormat::AppendPadded(s, 7, 3);
    EXPECT_EQ(s, "05|123|007");
}

}  // namespace
