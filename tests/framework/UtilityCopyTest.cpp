// Deep copies of record graphs (Utility::Clone) and the small collection helpers.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"
#include "framework/QXAction.h"
#include "framework/Utility.h"

namespace {

using QXPackage::Utility;

// Takes part in Clone through its ClassName and through Fields, which hands a visitor each member
// with its name. In the graph below it appears by value, in an optional, behind shared pointers
// and as a map value, so one small type exercises each way of holding a record.
struct Part {
    static constexpr std::string_view ClassName = "Tests.Part";
    std::string name;
    std::vector<float> stats;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("stats", stats);
    }
};

struct Design {
    static constexpr std::string_view ClassName = "Tests.Design";
    int level = 0;
    Part main;
    std::vector<std::shared_ptr<Part>> parts;
    std::map<std::string, std::shared_ptr<Part>> byName;
    std::optional<Part> spare;
    std::shared_ptr<Design> next;  // may point back
    std::shared_ptr<engine::Texture> skin;
    std::vector<bool> flags;
    // Not listed: comes back empty.
    QXPackage::QXAction<int> onChange;
    // Left out of Fields like onChange, so the value 42 set on the source must come back as the
    // default 0.
    int cache = 0;
    // A member is copied only if it is listed here. A field added to the struct but not to this
    // list silently keeps its default in the clone.
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("main", main);
        v("parts", parts);
        v("byName", byName);
        v("spare", spare);
        v("next", next);
        v("skin", skin);
        v("flags", flags);
    }
};

TEST(UtilityClone, CopiesTheGraphAndKeepsItsShape) {
    auto shared = std::make_shared<Part>(Part{"engine", {1, 2}});
    auto design = std::make_shared<Design>();
    design->level = 3;
    design->main = Part{"hull", {5}};
    // One Part is held three times: twice here and once in byName. The clone must hold one new
    // Part in the same three places, not three separate copies.
    design->parts = {shared, shared, std::make_shared<Part>(Part{"wing", {}})};
    design->byName["engine"] = shared;
    design->spare = Part{"spare", {9}};
    // A copier that followed next without remembering what it had already copied would never
    // finish on this graph.
    design->next = design;  // a cycle
    design->skin = std::make_shared<engine::Texture>();
    design->flags = {true, false};
    design->cache = 42;
    int heard = 0;
    design->onChange += QXPackage::QXAction<int>::Listener(&heard, [&](int) { ++heard; });

    auto copy = Utility::Clone(design);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, design);
    EXPECT_EQ(copy->level, 3);
    EXPECT_EQ(copy->main.name, "hull");
    ASSERT_EQ(copy->parts.size(), 3u);
    // The three checks together fix the sharing: the Part is a new object, both list slots point
    // at it, and the map entry points at it too.
    EXPECT_NE(copy->parts[0], shared);
    EXPECT_EQ(copy->parts[0], copy->parts[1]);
    EXPECT_EQ(copy->byName["engine"], copy->parts[0]);
    EXPECT_EQ(copy->parts[0]->stats, (std::vector<float>{1, 2}));
    EXPECT_EQ(copy->parts[2]->name, "wing");
    ASSERT_TRUE(copy->spare);
    EXPECT_EQ(copy->spare->name, "spare");
    EXPECT_EQ(copy->next, copy);
    // Unlike the records, the texture is not duplicated: source and copy hold the same pointer.
    EXPECT_EQ(copy->skin, design->skin);
    EXPECT_EQ(copy->flags, design->flags);
    EXPECT_EQ(copy->cache, 0);
    EXPECT_EQ(copy->onChange.ListnerCount(), 0);

    // Writing through the copy and reading the source shows that the two graphs have no Part in
    // common.
    copy->parts[0]->name = "changed";
    EXPECT_EQ(shared->name, "engine");
    design->next.reset();  // break the source's cycle
    // The copy has a cycle of its own. Until it is cut, the object keeps its own use count above
    // zero and is never freed.
    copy->next.reset();
}

TEST(UtilityClone, ANullSourceGivesNull) {
    std::shared_ptr<Design> none;
    EXPECT_EQ(Utility::Clone(none), nullptr);
}

TEST(UtilityCollections, FindNumberKeepsOnlyDigits) {
    // The digits are joined across the letters between them, so 1, 2 and 3 read as 123.
    EXPECT_EQ(Utility::FindNumber("ship_1a2b3"), 123);
    EXPECT_EQ(Utility::FindNumber("no digits"), -1);
    EXPECT_EQ(Utility::FindNumber(""), -1);
    // Eleven digits do not fit in an int, and the overflow gives the same -1 as having no digits.
    EXPECT_EQ(Utility::FindNumber("x99999999999"), -1);
    // The minus sign is dropped like other non-digits, so a result of -1 cannot be mistaken for a
    // number that was found.
    EXPECT_EQ(Utility::FindNumber("-5"), 5);
}

TEST(UtilityCollections, InitialisersAddWhatIsMissing) {
    auto dic = Utility::DictionaryInit(nullptr, {"a", "b"});
    (*dic)["a"] = 7;
    // The existing "a" keeps its 7, "b" stays although it is not named this time, and only "c" is
    // added with 0, which makes three entries.
    dic = Utility::DictionaryInit(dic, {"a", "c"});
    EXPECT_EQ(dic->size(), 3u);
    EXPECT_EQ(dic->at("a"), 7);
    EXPECT_EQ(dic->at("c"), 0);

    auto list = Utility::ListInit(nullptr, {"x", "y"});
    // Only "z" is new. It goes to the end, and the order of the older entries does not change.
    list = Utility::ListInit(list, {"y", "z", "x"});
    EXPECT_EQ(*list, (std::vector<std::string>{"x", "y", "z"}));

    // The first occurrence of each value stays in its place, so the result is not sorted.
    EXPECT_EQ(Utility::RemoveDuplicates(std::vector<int>{3, 1, 3, 2, 1}), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(Utility::OfLast(std::vector<int>{4, 5}), 5);
    EXPECT_THROW(Utility::OfLast(std::vector<int>{}), std::out_of_range);
}

TEST(UtilityCollections, InverseLerpProjects) {
    // The point lies off the line, so only its part along the line counts: (5,3,0) dot (10,0,0) is
    // 50, over the squared length 100 gives 0.5.
    EXPECT_FLOAT_EQ(Utility::InverseLerp({0, 0, 0}, {10, 0, 0}, {5, 3, 0}), 0.5f);
    // The result is not clamped: a point at twice the length gives 2.
    EXPECT_FLOAT_EQ(Utility::InverseLerp({0, 0, 0}, {10, 0, 0}, {20, 0, 0}), 2.0f);
    // With both ends equal the squared length is 0, so the division has no finite result. Callers
    // must expect this when the ends can meet.
    EXPECT_FALSE(std::isfinite(Utility::InverseLerp({1, 1, 1}, {1, 1, 1}, {2, 2, 2})));
}

}  // namespace
