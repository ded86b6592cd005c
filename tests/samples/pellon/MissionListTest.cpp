// Walking a mission list with loops: the visiting order of each list shape.
#include "samples/pellon/MissionList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using QXPackage::MissionEntity;
using QXPackage::MissionListEntity;
using QXPackage::Pellon::MissionList;

struct Entry {
    bool in = false, out = false;
    // Counts on the entry that opens a loop: 2 plays it twice, 0 skips it through its closing
    // entry, and -1 repeats without end.
    int count = 0;
};

MissionList Make(const std::vector<Entry>& entries) {
    MissionList list;
    for (size_t i = 0; i < entries.size(); ++i) {
        MissionListEntity e;
        e._loopIn = entries[i].in;
        e._loopOut = entries[i].out;
        e._loopCount = entries[i].count;
        e._mission = std::make_shared<MissionEntity>();
        // The id is the index, so the string of visited ids reads directly as the path through the
        // list.
        e._mission->id = std::to_string(i);
        list._list.push_back(e);
    }
    return list;
}

// The ids visited from Init(0) on, at most `limit` of them.
std::string Walk(MissionList list, int limit = 20) {
    // The list was passed by value, so the walk moves the position and loop stack of a copy.
    list.Init(0);
    std::string out;
    for (auto m = list.CurrentMission(); m && limit-- > 0; m = list.Next()) out += m->id;
    return out;
}

// In the nested case the inner pair 1 2 plays twice within each outer round, giving 012123, and
// the outer loop repeats that once more. A closing entry with no open loop is visited like a plain
// one.
TEST(MissionListTest, LoopsVisitTheirEntriesAsOftenAsTheirCount) {
    const Entry plain{}, open2{true, false, 2}, open0{true, false, 0}, close{false, true, 0};
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        std::string visits;
    } cases[] = {
        {"a loop of two around 1 to 3", {plain, open2, plain, close, plain}, "01231234"},
        {"a loop of none around 1 to 3", {plain, open0, plain, close, plain}, "04"},
        {"a loop of none at the start", {open0, plain, close, plain}, "3"},
        {"nested loops",
         {{true, false, 2}, {true, false, 2}, {false, true, 0}, {false, true, 0}},
         "012123012123"},
        {"one entry opening and closing", {plain, {true, true, 3}, plain}, "01112"},
        {"a closing entry with no open loop", {plain, close, plain}, "012"},
        {"a loop without end", {{true, false, -1}, {false, true, 0}, plain}, "01010101"},
    };
    for (auto& c : cases) {
        // The endless loop needs a cut-off: eight visits show four rounds, and entry 2 is never
        // reached.
        int limit = std::string(c.name) == "a loop without end" ? 8 : 20;
        EXPECT_EQ(Walk(Make(c.entries), limit), c.visits) << c.name;
    }
}

TEST(MissionListTest, InitStepsToTheStartIndexAndThePastTheEndIsNone) {
    auto list = Make({{}, {true, false, 2}, {}, {false, true, 0}, {}});
    list.Init(5);
    ASSERT_TRUE(list.CurrentMission());
    EXPECT_EQ(list.CurrentMission()->id, "2");  // 0 1 2 3 1 2
    // The first Init stopped inside the loop, so starting again must also drop the open loop, or
    // its remaining rounds would carry over.
    list.Init(0);
    EXPECT_EQ(list.CurrentMission()->id, "0");
    EXPECT_TRUE(list._loopStack.empty());
    // An empty list has no current mission whatever the start index, and asking for the next one
    // is allowed.
    MissionList empty;
    empty.Init(3);
    EXPECT_EQ(empty.CurrentMission(), nullptr);
    EXPECT_EQ(empty.Next(), nullptr);
}

}  // namespace
