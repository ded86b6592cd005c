// The growable list: growth and trimming, insertion, removal, the stable sort
// and walking while the list changes.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "framework/BetterList.h"

namespace {

using QXPackage::BetterList;

// Thirty-three adds are the smallest count that forces a second growth, from 32 slots to 64. Clear
// empties the list but keeps its 33 slots, so only the Trim that follows, with size zero, brings
// the capacity back to 0.
TEST(BetterList, GrowsTo32ThenDoublesAndTrimsToSize) {
    BetterList<int> list;
    EXPECT_EQ(list.capacity(), 0);
    for (int i = 0; i < 33; ++i) list.Add(i);
    EXPECT_EQ(list.capacity(), 64);
    list.Trim();
    EXPECT_EQ(list.capacity(), 33);
    EXPECT_EQ(list[32], 32);
    list.Clear();
    EXPECT_EQ(list.capacity(), 33);
    list.Trim();
    EXPECT_EQ(list.capacity(), 0);
    EXPECT_TRUE(list.ToArray().empty());
}

TEST(BetterList, InsertInsideMovesUpAndOutsideAppends) {
    BetterList<int> list;
    for (int i : {1, 2, 3}) list.Add(i);
    // Index 5 lies past the size of 3, so 9 is appended. Inserting at 0 then moves four elements
    // up, and -1 appends 7 instead of clamping to the front.
    list.Insert(5, 9);
    list.Insert(0, 0);
    list.Insert(-1, 7);
    std::vector<int> all;
    for (int v : list) all.push_back(v);
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 9, 7}));
}

TEST(BetterList, RemovalClearsTheFreedSlot) {
    BetterList<std::string> list;
    for (const char* s : {"a", "b", "c", "b"}) list.Add(s);
    // Only the first match goes: "c" and the second "b" slide down to 1 and 2, and slot 3 is reset
    // to an empty string.
    EXPECT_TRUE(list.Remove("b"));
    EXPECT_FALSE(list.Remove("x"));
    EXPECT_EQ(list.size, 3);
    EXPECT_EQ(list.buffer[3], "");
    EXPECT_EQ(list.IndexOf("b"), 2);
    list.RemoveAt(7);
    EXPECT_EQ(list.size, 3);
    EXPECT_EQ(list.Pop(), "b");
    EXPECT_EQ(list.buffer[2], "");
    list.Clear();
    EXPECT_EQ(list.Pop(), "");
    EXPECT_TRUE(list.buffer[0] == "a");  // Clear keeps what the buffer holds
    list.Release();
    EXPECT_EQ(list.capacity(), 0);
}

TEST(BetterList, SortKeepsEqualElementsInOrder) {
    BetterList<std::pair<int, char>> list;
    for (auto p : {std::pair{3, 'a'}, {1, 'b'}, {3, 'c'}, {2, 'd'}, {1, 'e'}, {3, 'f'}}) list.Add(p);
    // Only the number is compared, so ties must keep the order they were added in: b, e for 1,
    // then d, then a, c, f.
    list.Sort([](const auto& l, const auto& r) { return l.first - r.first; });
    std::string order;
    for (auto& p : list) order += p.second;
    EXPECT_EQ(order, "bedacf");
}

TEST(BetterList, WalkingReadsTheSizeAtEveryStep) {
    BetterList<int> list;
    for (int i = 0; i < 5; ++i) list.Add(i);
    std::vector<int> seen;
    for (int v : list) {
        seen.push_back(v);
        // Shrinking the list at index 1 still lets the walk reach index 2, but 3 and 4 are not
        // visited.
        if (v == 1) list.size = 3;
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    BetterList<int> empty;
    for (int v : empty) ADD_FAILURE() << v;
}

}  // namespace
