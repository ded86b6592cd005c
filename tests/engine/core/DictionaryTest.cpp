/*
 * Checks that a dictionary lists its keys in the order they were first added, and that lookups
 * still find the right values after updates, erasures, copies and moves. Order reads the key list
 * that the tests compare, while find, contains and the index operator check the entries
 * themselves. Each test builds its own dictionaries, so they can run in any order.
 */
#include "engine/core/Dictionary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Dict = engine::Dictionary<std::string, int>;

std::vector<std::string> Order(const Dict& d) {
    return d.Keys();
}

TEST(Dictionary, EnumeratesInInsertionOrder) {
    Dict d;
    d["c"] = 1;
    d["a"] = 2;
    d["b"] = 3;
    d["a"] = 4;  // an update keeps the place
    EXPECT_EQ(Order(d), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(d["a"], 4);
    // Add refuses a key that is present and leaves its value at 1, where the index operator would
    // overwrite it.
    EXPECT_FALSE(d.Add("c", 9));
    EXPECT_EQ(d["c"], 1);
    EXPECT_TRUE(d.Add("d", 5));
    EXPECT_EQ(Order(d), (std::vector<std::string>{"c", "a", "b", "d"}));
}

TEST(Dictionary, EraseKeepsTheOrderOfTheRestAndReAddingGoesLast) {
    Dict d{{"a", 1}, {"b", 2}, {"c", 3}};
    EXPECT_TRUE(d.erase("b"));
    EXPECT_FALSE(d.erase("b"));
    EXPECT_EQ(Order(d), (std::vector<std::string>{"a", "c"}));
    d["b"] = 7;
    EXPECT_EQ(Order(d), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_TRUE(d.contains("b"));
    EXPECT_EQ(d.find("zz"), d.end());
    EXPECT_EQ(d.find("c")->second, 3);
    EXPECT_EQ(d.size(), 3u);
}

TEST(Dictionary, CopiesAndMovesKeepOrderAndLookups) {
    Dict d{{"x", 1}, {"y", 2}};
    Dict copy = d;
    // The copy gains one key and loses another, so storage shared with the original would show up
    // in either list.
    copy["z"] = 3;
    copy.erase("x");
    EXPECT_EQ(Order(d), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(Order(copy), (std::vector<std::string>{"y", "z"}));
    Dict moved = std::move(copy);
    moved["w"] = 4;
    EXPECT_EQ(Order(moved), (std::vector<std::string>{"y", "z", "w"}));
    EXPECT_EQ(moved.find("z")->second, 3);
    d = moved;
    EXPECT_EQ(d, moved);
    EXPECT_NE(d, (Dict{{"z", 3}, {"y", 2}, {"w", 4}}));  // same entries, other order
}

}  // namespace
