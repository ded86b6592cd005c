/*
 * Checks the small value types that hold colors, vectors and ranges: the names they are stored
 * under, how they compare and convert, and how ranges and anchor pairs yield numbers and points.
 * Member names are gathered by passing a recording visitor through each type's Fields, the same
 * way in which a record is walked. Range tests seed the shared random generator first, so their
 * draws can be repeated. The anchor test builds a small object tree, because its points come from
 * world positions.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Harness.h"
#include "framework/QXColor.h"
#include "framework/QXVector2Int.h"
#include "framework/QXVector3.h"
#include "framework/Range.h"
#include "framework/RangeAnchor.h"

namespace {

using QXPackage::QXVector2Int;
using QXPackage::QXVector3;
using QXPackage::Range;

// A visitor that keeps the names it is given and ignores the values. The list keeps the order of
// the calls, so a comparison with it also checks the order of the members.
struct Names {
    std::vector<std::string> names;
    template <class F>
    void operator()(std::string_view name, F&) {
        // The name arrives as a view, so it is copied into a string that does not depend on the
        // caller's text.
        names.emplace_back(name);
    }
};

// Works on a default-constructed T, so it suits types with a default constructor and a Fields
// method that accepts a visitor.
template <class T>
std::vector<std::string> MembersOf() {
    T t;
    Names n;
    t.Fields(n);
    return n.names;
}

TEST(ValueTypes, SavedRecordsCarryTheirClassAndMemberNames) {
    EXPECT_EQ(QXPackage::QXColor::ClassName, "QXPackage.QXColor");
    EXPECT_EQ(QXVector2Int::ClassName, "QXPackage.QXVector2Int");
    EXPECT_EQ(QXVector3::ClassName, "QXPackage.QXVector3");
    // Name and order must both match, so renaming, adding or moving a member in Fields fails here.
    EXPECT_EQ(MembersOf<QXPackage::QXColor>(), (std::vector<std::string>{"r", "g", "b", "a"}));
    EXPECT_EQ(MembersOf<QXVector2Int>(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(MembersOf<QXVector3>(), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(MembersOf<Range>(), (std::vector<std::string>{"min", "max"}));
}

TEST(ValueTypes, Vector3EqualityIsExactOnEveryComponent) {
    EXPECT_NE(QXVector3(1, 2, 3), QXVector3(1, 2, 4));
    // 1e-6 is several float steps above 1, so the two values really differ. A comparison with a
    // tolerance would call them equal.
    EXPECT_NE(QXVector3(1, 2, 3), QXVector3(1.0f + 1e-6f, 2, 3));
    EXPECT_EQ(QXVector3(1, 2, 3), QXVector3(glm::vec3(1, 2, 3)));
    QXVector3 v;
    v.SetVector({4, 5, 6});
    EXPECT_EQ(v.Vector(), glm::vec3(4, 5, 6));
}

TEST(ValueTypes, Vector2IntConstantsEqualityAndHash) {
    EXPECT_EQ(QXVector2Int::Negative(), QXVector2Int(-1, -1));
    EXPECT_EQ(QXVector2Int::Zero(), QXVector2Int(glm::ivec2(0, 0)));
    EXPECT_NE(QXVector2Int(1, 2), QXVector2Int(2, 1));
    // {1, 2} is listed twice and stored once, leaving three cells. {2, 1} must stay separate from
    // it even if the two hashes happened to collide.
    std::unordered_set<QXVector2Int> cells{{1, 2}, {2, 1}, {1, 2}, {-1, -1}};
    EXPECT_EQ(cells.size(), 3u);
    // Equal values must have equal hashes, or a lookup in an unordered set would miss cells it
    // holds.
    EXPECT_EQ(QXVector2Int(3, -4).GetHashCode(), QXVector2Int(3, -4).GetHashCode());
}

TEST(ValueTypes, ColorConvertsBothWays) {
    QXPackage::QXColor c(engine::Color{0.25f, 0.5f, 0.75f, 1});
    EXPECT_EQ(c.r, 0.25f);
    EXPECT_EQ(c.a, 1.0f);
    c.SetColor({1, 0, 0, 0.5f});
    EXPECT_EQ(c.Color(), (engine::Color{1, 0, 0, 0.5f}));
}

TEST(Range, SumLengthAndLerp) {
    Range r(0, 10);
    EXPECT_EQ(r.Sum(), 10);
    EXPECT_EQ(r.Length(), 10);
    // The factor is limited to 0 to 1, so 1.5 gives the top and -1 the bottom, while 0.25 gives a
    // quarter of the way, 2.5.
    EXPECT_EQ(r.Lerp(1.5f), 10);
    EXPECT_EQ(r.Lerp(-1), 0);
    EXPECT_EQ(r.Lerp(0.25f), 2.5f);
}

// The set must equal what the draws produce, so a value that never turns up fails the case just as
// a stray one does.
struct PickIntCase {
    float min, max;
    std::set<int> allowed;
};

TEST(Range, PickIntNeverReturnsMaxAndClampsShortIntervalsToMaxMinusOne) {
    engine::Random::InitState(7);
    // The short ranges are the surprising ones: 5 to 5 gives 4, and 3 to 3.5 gives 2, both below
    // min. The range from -2 to 0 shows that negative bounds also leave out the top.
    const PickIntCase cases[] = {
        {2, 5, {2, 3, 4}}, {5, 5, {4}}, {0, 1, {0}}, {3, 3.5f, {2}}, {-2, 0, {-2, -1}},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        // No case allows more than three values, so 400 draws leave practically no chance of
        // missing one.
        for (int i = 0; i < 400; ++i) seen.insert(Range(c.min, c.max).PickInt());
        EXPECT_EQ(seen, c.allowed) << "range " << c.min << " to " << c.max;
    }
}

TEST(Range, PickIntRoundTakesHalvesToEven) {
    // With min equal to max the draw has no influence, which leaves only the rounding to test: 2.5
    // goes down, 3.5 goes up and -2.5 goes to -2.
    EXPECT_EQ(Range(2.5f, 2.5f).PickIntRound(), 2);
    EXPECT_EQ(Range(3.5f, 3.5f).PickIntRound(), 4);
    EXPECT_EQ(Range(-2.5f, -2.5f).PickIntRound(), -2);
    EXPECT_EQ(Range(2.6f, 2.6f).PickIntRound(), 3);
}

TEST(Range, PicksStayInsideAndVectorsDrawXThenYThenZ) {
    Range r(-1, 3);
    engine::Random::InitState(99);
    for (int i = 0; i < 200; ++i) {
        float f = r.PickFloat();
        EXPECT_GE(f, -1);
        EXPECT_LE(f, 3);
    }
    engine::Random::InitState(5);
    // Declarations in one statement are initialised from left to right, so x takes the first draw.
    // Calls written directly as function arguments would have no fixed order.
    float x = r.PickFloat(), y = r.PickFloat(), z = r.PickFloat();
    // The same seed replays the same three draws, so the vector matches only if it takes them in
    // the order x, y, z.
    engine::Random::InitState(5);
    EXPECT_EQ(r.PickVector3(), glm::vec3(x, y, z));
}

TEST(RangeAnchor, PointsLieBetweenTheAnchorsWorldPositions) {
    engine::testing::Harness h;
    auto* root = engine::SceneObject::Create("root");
    // Moving the parent to x 10 makes world and local positions differ, so using local ones would
    // show up as x 0.
    root->transform()->setPosition({10, 0, 0});
    auto* start = engine::SceneObject::Create("start", root->transform());
    auto* end = engine::SceneObject::Create("end", root->transform());
    start->transform()->setLocalPosition({0, 0, 0});
    end->transform()->setLocalPosition({0, 4, 3});
    QXPackage::RangeAnchor anchor{start->transform(), end->transform()};
    // The anchors differ by 4 in y and 3 in z, and the root of 16 + 9 is 5.
    EXPECT_FLOAT_EQ(anchor.Distance(), 5);
    // Factors outside 0 to 1 stop at the anchors: 2 gives the end and -1 the start.
    EXPECT_EQ(anchor.GetPoint(2), glm::vec3(10, 4, 3));
    EXPECT_EQ(anchor.GetPoint(-1), glm::vec3(10, 0, 0));
    EXPECT_EQ(anchor.GetPoint(0.5f), glm::vec3(10, 2, 1.5f));
}

}  // namespace
