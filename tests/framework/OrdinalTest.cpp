// Ordinal texts: the English rule (only 1, 2 and 3 have their own suffixes) and
// the selected language's form for 32-bit integers.
#include <gtest/gtest.h>

#include "framework/DoubleExtension.h"
#include "framework/IntExtension.h"
#include "framework/Localization.h"
#include "framework/LongExtension.h"

namespace {

using QXPackage::IntExtension;
using QXPackage::Localization;

class OrdinalTest : public ::testing::Test {
protected:
    // The language is static state, so each test would otherwise pass its choice on to the next.
    void TearDown() override { Localization::ResetState(); }
};

// The whole number decides the suffix, not its last digit: 21, 22 and 101 all take "th". The flag
// changes only the case of the suffix.
TEST_F(OrdinalTest, EnglishRule) {
    struct Case {
        int value;
        bool upper;
        const char* text;
    } cases[] = {
        {1, false, "1st"},   {2, false, "2nd"},   {3, false, "3rd"},   {4, false, "4th"},
        {11, false, "11th"}, {21, false, "21th"}, {22, false, "22th"}, {101, false, "101th"},
        {1, true, "1ST"},    {2, true, "2ND"},    {3, true, "3RD"},    {12, true, "12TH"},
    };
    Localization::mLanguage = "english";
    for (auto& c : cases) EXPECT_EQ(IntExtension::ToOrdinal(c.value, c.upper), c.text) << c.value;
}

// A language without its own form, such as "german", falls back to the English one.
TEST_F(OrdinalTest, ByLanguage) {
    struct Case {
        const char* language;
        const char* text;
    } cases[] = {
        {"korean", "3위"},          {"japanese", "3位"}, {"chSimple", "第3名"},
        {"chTraditional", "第3名"}, {"german", "3rd"},   {"", "3rd"},
    };
    for (auto& c : cases) {
        Localization::mLanguage = c.language;
        EXPECT_EQ(IntExtension::ToOrdinal(3, false), c.text) << c.language;
    }
}

TEST_F(OrdinalTest, LongAndDoubleFormsAreEnglishWhateverTheLanguage) {
    // Korean is set on purpose: the int form would give its own text here, while these two stay
    // English.
    Localization::mLanguage = "korean";
    EXPECT_EQ(QXPackage::LongExtension::ToOrdinal(3, false), "3rd");
    EXPECT_EQ(QXPackage::LongExtension::ToOrdinal(21, true), "21TH");
    EXPECT_EQ(QXPackage::DoubleExtension::ToOrdinal(2.0, false), "2nd");
    // A double takes a special suffix only when it equals 1, 2 or 3, so 1.5 gets "th" and keeps
    // its decimals, while 4.0 is written as "4".
    EXPECT_EQ(QXPackage::DoubleExtension::ToOrdinal(1.5, false), "1.5th");
    EXPECT_EQ(QXPackage::DoubleExtension::ToOrdinal(4.0, true), "4TH");
}

}  // namespace
