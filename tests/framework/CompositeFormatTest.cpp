// Numbered holes of designer texts: filled in any order, braces escaped, widths
// and formats ignored, and a hole without its argument left in the text with a log line.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "framework/CompositeFormat.h"

namespace {

using QXPackage::CompositeFormat;

TEST(CompositeFormat, FillsHolesAndKeepsWhatItCannotFill) {
    engine::testing::Harness h;
    struct Case {
        const char* format;
        std::vector<std::string> args;
        const char* out;
        bool logged;
    } cases[] = {
        {"{0} turns", {"12"}, "12 turns", false},
        {"{1} then {0}", {"a", "b"}, "b then a", false},
        {"{{{0}}}", {"x"}, "{x}", false},
        {"{0,5}|{0:N0}", {"7"}, "7|7", false},
        {"no holes", {}, "no holes", false},
        {"{2} missing", {"a"}, "{2} missing", true},
        {"open { brace", {"a"}, "open { brace", true},
    };
    for (auto& c : cases) {
        h.log.Clear();
        EXPECT_EQ(CompositeFormat::Apply(c.format, c.args), c.out) << c.format;
        EXPECT_EQ(h.log.Contains("hole without its argument"), c.logged) << c.format;
    }
}

}  // namespace
