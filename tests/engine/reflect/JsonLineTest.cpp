// The line of a value named by a JSON pointer, as load errors report it: keys,
// array indices, nesting, escaped quotes inside strings, pointers that name
// nothing, and two documents asked in turn (each answers with its own lines).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/LoadContext.h"

namespace {

const std::string kDoc = R"({
  "type": "engine.Template",
  "root": {
    "name": "say \"hi\"",
    "components": [
      {"type": "a"},
      {
        "type": "b",
        "fields": {"x": [1,
                         2]}
      }
    ],
    "children": []
  }
})";

TEST(JsonLine, EachPointerFindsTheLineOfItsValue) {
    struct Case {
        std::vector<std::string> pointer;
        int line;
    };
    const std::vector<Case> cases = {
        {{}, 1},
        {{"type"}, 2},
        {{"root"}, 3},
        {{"root", "name"}, 4},
        {{"root", "components"}, 5},
        {{"root", "components", "0"}, 6},
        {{"root", "components", "0", "type"}, 6},
        {{"root", "components", "1"}, 7},
        {{"root", "components", "1", "fields", "x", "0"}, 9},
        {{"root", "components", "1", "fields", "x", "1"}, 10},
        {{"root", "children"}, 13},
        {{"root", "components", "5"}, 0},
        {{"root", "nothing"}, 0},
        {{"type", "deeper"}, 0},
    };
    for (const Case& c : cases) {
        std::string p;
        for (auto& k : c.pointer) p += "/" + k;
        SCOPED_TRACE(p);
        EXPECT_EQ(engine::JsonLineOf(kDoc, c.pointer), c.line);
    }
}

TEST(JsonLine, TwoDocumentsAskedInTurnKeepTheirOwnLines) {
    std::string a = "{\"k\": 1,\n \"m\": 2}";
    std::string b = "{\n\n\"m\": 1, \"k\": 2}";
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(engine::JsonLineOf(a, {"m"}), 2);
        EXPECT_EQ(engine::JsonLineOf(b, {"m"}), 3);
    }
    // Changed in place, same size and address: the lines follow the new text.
    a = "{\"k\":1,\n\n \"m\": 2}";
    ASSERT_EQ(a.size(), 17u);
    EXPECT_EQ(engine::JsonLineOf(a, {"m"}), 3);
}

}  // namespace
