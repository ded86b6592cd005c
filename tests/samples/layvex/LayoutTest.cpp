// Grids, hexagonal and circular layouts, random values and shuffles.
#include "samples/layvex/MultipleSelectionUtility.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "samples/layvex/Base.h"
#include "tests/samples/ArrangeWorld.h"

namespace arrange_test {
namespace {

using Quenby::Layvex::GridProp;
using Quenby::Layvex::MultipleSelectionUtility;
using Quenby::Layvex::SpaceType;

// Each test builds its objects, runs one layout over them and reads the transforms back. Grid
// positions are measured from object 0, since the layout chooses where the whole block sits; the
// hexagonal test also checks that the centre of the selection has not moved.
class LayoutTest : public ArrangeWorld {
protected:
    std::vector<engine::SceneObject*> Points(int n) {
        std::vector<engine::SceneObject*> out;
        // Steps of 0.1 give every object its own x, so a test can tell from a position which
        // object it came from, and a layout with steps of 1 cannot be mistaken for the starting
        // row.
        for (int i = 0; i < n; ++i) out.push_back(Empty("o" + std::to_string(i), {float(i) * 0.1f, 0, 0}));
        return out;
    }
    static std::vector<GridProp> Axes(bool x, bool y, bool z) {
        // All three axes are present in the order x, y, z even when unused, so tests may index
        // them by number. Counts and intervals keep their defaults, which give steps of 1.
        std::vector<GridProp> axes = {GridProp("x"), GridProp("y"), GridProp("z")};
        axes[0]._useAxis = x;
        axes[1]._useAxis = y;
        axes[2]._useAxis = z;
        return axes;
    }
    static glm::vec3 Centre(const std::vector<engine::SceneObject*>& objs) {
        return Quenby::Layvex::Base::GetSelectObjectBounds(objs, Quenby::Layvex::OrientType::Bound).center;
    }
};

TEST_F(LayoutTest, HexaGridOfSevenAlongXAndZShiftsOddColumns) {
    auto objs = Points(7);
    // Taken before the layout runs, because the objects are moved in place.
    glm::vec3 before = Centre(objs);
    std::vector<GridProp> props = {GridProp("x"), GridProp("z")};
    // Three columns split seven objects into rows of 3, 3 and 1, so object 4 is row 1, column 1
    // and object 6 is row 2, column 0.
    props[0]._fixedCount = 3;
    MultipleSelectionUtility::HexaGrid(objs, props, 1, true, 0, SpaceType::World);
    glm::vec3 o = Pos(objs[0]);
    // Columns are about 1.732 apart. With the shift of 1 along z, neighbours in adjacent columns
    // are sqrt(3 + 1) = 2 apart, the same as two neighbours within a column.
    const float dx = 2 * 0.8660254f;
    EXPECT_THAT(Pos(objs[1]) - o, Near3(glm::vec3(dx, 0, 1), 1e-4f));  // odd column: +1 along z
    EXPECT_THAT(Pos(objs[2]) - o, Near3(glm::vec3(2 * dx, 0, 0), 1e-4f));
    EXPECT_THAT(Pos(objs[3]) - o, Near3(glm::vec3(0, 0, 2), 1e-4f));  // next row, 2 along z
    EXPECT_THAT(Pos(objs[4]) - o, Near3(glm::vec3(dx, 0, 3), 1e-4f));
    EXPECT_THAT(Pos(objs[6]) - o, Near3(glm::vec3(0, 0, 4), 1e-4f));
    EXPECT_THAT(Centre(objs), Near3(before, 1e-4f));
}

TEST_F(LayoutTest, GridWithOnlyYPlacesOneColumnHoweverMany) {
    auto objs = Points(25);
    // With no fixed count on y, the column grows to hold all 25 objects.
    MultipleSelectionUtility::Grid(objs, Axes(false, true, false), SpaceType::World, false);
    for (size_t i = 1; i < objs.size(); ++i) {
        EXPECT_NEAR(Pos(objs[i]).x, Pos(objs[0]).x, 1e-4f);
        EXPECT_NEAR(Pos(objs[i]).y - Pos(objs[0]).y, float(i), 1e-3f);
    }
}

TEST_F(LayoutTest, GridOfTenWithFourAlongXFillsRowsOfFourFourAndTwo) {
    auto objs = Points(10);
    auto axes = Axes(true, true, false);
    axes[0]._fixedCount = 4;
    MultipleSelectionUtility::Grid(objs, axes, SpaceType::World, false);
    std::map<int, int> perRow;
    float y0 = Pos(objs[0]).y;
    // Rounding turns the height above object 0 into a row number: objects 0 to 3 give row 0, 4 to
    // 7 row 1, 8 and 9 row 2.
    for (auto* o : objs) perRow[int(std::lround(Pos(o).y - y0))]++;
    EXPECT_EQ(perRow, (std::map<int, int>{{0, 4}, {1, 4}, {2, 2}}));
    // Object 5 is the second in its row (5 = 4 + 1), so it stands one step along x.
    EXPECT_NEAR(Pos(objs[5]).x - Pos(objs[0]).x, 1, 1e-4f);
}

// The size widens the gap in the direction of the interval: 0.5 + 2 = 2.5, and -0.5 - 2 = -2.5.
// Adding the size without regard to sign would give 1.5 for the second case and reverse the
// direction.
TEST_F(LayoutTest, ObjectSizeAddsToTheIntervalWithItsSign) {
    struct Case {
        float interval;
        float spacing;
    } cases[] = {{0.5f, 2.5f}, {-0.5f, -2.5f}};
    for (auto& c : cases) {
        // All three start at x = 0 and differ only in y, so any spacing along x is the layout's
        // work. They are made anew for each case.
        std::vector<engine::SceneObject*> objs = {Box("a", {0, 0, 0}, glm::vec3(2)),
                                                  Box("b", {0, 5, 0}, glm::vec3(2)),
                                                  Box("c", {0, 9, 0}, glm::vec3(2))};
        auto axes = Axes(true, false, false);
        axes[0]._interval = c.interval;
        MultipleSelectionUtility::Grid(objs, axes, SpaceType::World, true);
        EXPECT_NEAR(Pos(objs[1]).x - Pos(objs[0]).x, c.spacing, 1e-4f) << c.interval;
        EXPECT_NEAR(Pos(objs[2]).x - Pos(objs[1]).x, c.spacing, 1e-4f) << c.interval;
    }
}

// A count of 0 on an axis in use holds no object: the layout returns at once
// (formerly it walked ten million empty rows) and leaves everything in place.
TEST_F(LayoutTest, AZeroCountOnAnAxisInUseMovesNothing) {
    for (int zeroAxis : {0, 1}) {
        auto objs = Points(5);
        auto axes = Axes(true, true, true);
        // The other axis keeps a count of 3, so a zero on either one alone must be enough to stop
        // the layout.
        axes[0]._fixedCount = zeroAxis == 0 ? 0 : 3;
        axes[1]._fixedCount = zeroAxis == 1 ? 0.4f : 3;  // rounds to 0
        MultipleSelectionUtility::Grid(objs, axes, SpaceType::World, false);
        for (int i = 0; i < 5; ++i)
            EXPECT_THAT(Pos(objs[size_t(i)]), Near3(glm::vec3(i * 0.1f, 0, 0), 1e-6f));
    }
}

TEST_F(LayoutTest, ArrayRotateSpacesByTheRangeWithOrWithoutTheEndAngle) {
    struct Case {
        bool includeEnd;
        // The step between neighbours. Four objects leave four gaps on an open circle, 360 / 4 =
        // 90. With the end angle included there are three, 360 / 3 = 120, and the last object
        // lands on the first.
        float degrees;
    } cases[] = {{false, 90}, {true, 120}};
    for (auto& c : cases) {
        auto objs = Points(4);
        MultipleSelectionUtility::ArrayRotate(objs, 1, 1, 360, true, c.includeEnd, false, glm::vec3(0),
                                              SpaceType::World);
        glm::vec3 centre = Pos(objs[0]) - glm::vec3(1, 0, 0);  // object 0 sits at angle 0
        for (int i = 0; i < 4; ++i) {
            float a = glm::radians(c.degrees * float(i));
            // Angles grow from x towards z at radius 1 and y stays level: at 90 degrees object 1
            // is at (0, 0, 1) from the centre.
            EXPECT_THAT(Pos(objs[size_t(i)]) - centre, Near3(glm::vec3(std::cos(a), 0, std::sin(a)), 1e-4f))
                << c.includeEnd << " " << i;
        }
    }
}

TEST_F(LayoutTest, RandomValuesSnapToTheUnit) {
    engine::Random::InitState(7);
    std::set<float> seen;
    // A set keeps each distinct value once, so 300 draws reduce to the values that can occur. The
    // exact comparison works because 0, 0.5 and 1 have exact float forms.
    for (int i = 0; i < 300; ++i) seen.insert(MultipleSelectionUtility::RandomValue(0, 1, 0.5f));
    EXPECT_EQ(seen, (std::set<float>{0.0f, 0.5f, 1.0f}));
    // A unit of 0 turns the snapping off, so only the range can be checked.
    float free = MultipleSelectionUtility::RandomValue(2, 3, 0);
    EXPECT_GE(free, 2);
    EXPECT_LE(free, 3);
}

TEST_F(LayoutTest, ShuffleExchangesPosesAndTheFilterKeepsTheRest) {
    engine::Random::InitState(3);
    auto objs = Points(6);
    for (auto* o : objs) o->transform()->setLocalScale(glm::vec3(2));
    Quenby::Layvex::AttribureFilter onlyPosition(true, false, false, false);
    MultipleSelectionUtility::ShuffleObjs(objs, &onlyPosition);
    // The order after a shuffle is not fixed, so only the collection is compared. A multiset would
    // show a position that was lost or handed out twice.
    std::multiset<int> xs;
    for (auto* o : objs) {
        xs.insert(int(std::lround(Pos(o).x * 10)));
        EXPECT_EQ(o->transform()->localScale(), glm::vec3(2));
    }
    EXPECT_EQ(xs, (std::multiset<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(LayoutTest, RandomScaleIsOneValuePerObjectWhenUniform) {
    engine::Random::InitState(11);
    auto* o = Empty("o");
    MultipleSelectionUtility::RandomizeScale({o}, 2, 3, 0, true, false, true, true, SpaceType::World);
    glm::vec3 s = o->transform()->localScale();
    // Exact equality is right here: x and z receive the same draw, whereas two separate draws
    // would hardly ever agree. The y axis is left out and keeps its scale of 1.
    EXPECT_EQ(s.x, s.z);
    EXPECT_EQ(s.y, 1);
    EXPECT_GE(s.x, 2);
}

}  // namespace
}  // namespace arrange_test
