// Lining up selections: edges, centres, even spreading and equal gaps.
#include "samples/layvex/Align.h"

#include <cmath>

#include "tests/samples/ArrangeWorld.h"

namespace arrange_test {
namespace {

using Quenby::Layvex::Align;
using Quenby::Layvex::OrientType;
using Quenby::Layvex::SpaceType;

class AlignTest : public ArrangeWorld {};

TEST_F(AlignTest, EdgesMeetTheLowestOrHighestEdgeOnTheChosenAxesOnly) {
    auto* a = Box("A", {0, 0, 0}, {2, 2, 2});
    auto* b = Box("B", {5, 3, 1}, {4, 1, 1});
    // A reaches from -1 to 1 and B from 3 to 7 along x. The lowest edge is -1, so B's centre goes
    // to -1 + 2 = 1, while its y and z stay because those axes are off.
    Align::AlignMin({a, b}, true, false, false, SpaceType::World);
    EXPECT_THAT(Pos(a), Near3(glm::vec3(0, 0, 0), 1e-5f));
    EXPECT_THAT(Pos(b), Near3(glm::vec3(1, 3, 1), 1e-5f));  // low edge -1 like A's
    // On y, A is 2 high and B is 1 high with its top at 3 + 0.5 = 3.5, so A's centre rises to 3.5
    // - 1 = 2.5.
    Align::AlignMax({a, b}, false, true, false, SpaceType::World);
    EXPECT_THAT(Pos(a), Near3(glm::vec3(0, 2.5f, 0), 1e-5f));  // high edge 3.5 like B's
    EXPECT_THAT(Pos(b), Near3(glm::vec3(1, 3, 1), 1e-5f));
}

TEST_F(AlignTest, CentresGoToTheSelectionsCentre) {
    auto* a = Box("A", {0, 0, 0});
    auto* b = Box("B", {10, 4, 0});
    // The centre on x is (0 + 10) / 2 = 5. The different heights show that an axis which is off is
    // not written.
    Align::AlignCenter({a, b}, true, false, false, OrientType::Pivot, SpaceType::World);
    EXPECT_THAT(Pos(a), Near3(glm::vec3(5, 0, 0), 1e-5f));
    EXPECT_THAT(Pos(b), Near3(glm::vec3(5, 4, 0), 1e-5f));
}

TEST_F(AlignTest, DistanceKeepsTheEndsAndPutsTheMiddleHalfway) {
    auto* a = Box("A", {0, 0, 0});
    auto* b = Box("B", {9, 1, 0});
    auto* c = Box("C", {2, 2, 0});
    // C is passed last but lies between the others. The order along the axis counts, not the order
    // of selection: 0 and 9 are the ends, and C gets (0 + 9) / 2 = 4.5.
    Align::AlignDistance({a, b, c}, true, false, false, OrientType::Pivot, SpaceType::World);
    EXPECT_THAT(Pos(a), Near3(glm::vec3(0, 0, 0), 1e-5f));
    EXPECT_THAT(Pos(c), Near3(glm::vec3(4.5f, 2, 0), 1e-5f));
    EXPECT_THAT(Pos(b), Near3(glm::vec3(9, 1, 0), 1e-5f));
}

TEST_F(AlignTest, GapSpreadsBoxesOfSizeOneOverZeroToTen) {
    auto* a = Box("A", {0.5f, 0, 0});
    auto* b = Box("B", {2, 0, 0});
    auto* c = Box("C", {9.5f, 0, 0});
    // The selection is again out of order. The boxes fill 3 of the 10 units, which leaves 7 for
    // two gaps of 3.5. A ends at 1, so B starts at 4.5 and has its centre at 5.
    Align::AlignGap({c, a, b}, true, false, false, SpaceType::World);
    EXPECT_THAT(Pos(a), Near3(glm::vec3(0.5f, 0, 0), 1e-5f));
    EXPECT_THAT(Pos(b), Near3(glm::vec3(5, 0, 0), 1e-5f));
    EXPECT_THAT(Pos(c), Near3(glm::vec3(9.5f, 0, 0), 1e-5f));
}

TEST_F(AlignTest, TooFewObjectsMoveNothing) {
    auto* a = Box("A", {0, 0, 0});
    auto* b = Box("B", {3, 1, 0});
    Align::AlignMin({a}, true, true, true, SpaceType::World);
    // Spreading needs something between two ends, so two objects are too few here, although they
    // are enough for lining up edges.
    Align::AlignDistance({a, b}, true, true, true, OrientType::Pivot, SpaceType::World);
    Align::AlignGap({a, b}, true, true, true, SpaceType::World);
    // The comparison is exact because the positions must not be written at all, not even with a
    // rounded copy of themselves.
    EXPECT_EQ(Pos(a), glm::vec3(0, 0, 0));
    EXPECT_EQ(Pos(b), glm::vec3(3, 1, 0));
}

// Three objects on one box merge into a single entry: there is no first and
// last to spread between, and the division by (n - 1) must not write NaN.
TEST_F(AlignTest, OneDistinctBoxLeftMovesNothingAndWritesNoNaN) {
    auto* a = Box("A", {1, 2, 3});
    auto* b = Box("B", {1, 2, 3});
    auto* c = Box("C", {1, 2, 3});
    // Both ways of measuring are tried, since the objects share their pivots as well as their
    // boxes and merge either way.
    Align::AlignDistance({a, b, c}, true, true, true, OrientType::Bound, SpaceType::World);
    Align::AlignDistance({a, b, c}, true, true, true, OrientType::Pivot, SpaceType::World);
    Align::AlignGap({a, b, c}, true, true, true, SpaceType::World);
    for (auto* o : {a, b, c}) {
        EXPECT_FALSE(std::isnan(Pos(o).x) || std::isnan(Pos(o).y) || std::isnan(Pos(o).z));
        EXPECT_EQ(Pos(o), glm::vec3(1, 2, 3));
    }
}

// A and B merge into one entry, which leaves two entries for three objects. Those two are the
// ends, so there is nothing in between to move, although the count of objects passes the minimum
// of three.
TEST_F(AlignTest, TwoDistinctBoxesAmongThreeObjectsStayWhereTheyAre) {
    auto* a = Box("A", {0, 0, 0});
    auto* b = Box("B", {0, 0, 0});
    auto* c = Box("C", {6, 0, 0});
    Align::AlignDistance({a, b, c}, true, false, false, OrientType::Pivot, SpaceType::World);
    Align::AlignGap({a, b, c}, true, false, false, SpaceType::World);
    EXPECT_THAT(Pos(b), Near3(glm::vec3(0, 0, 0), 1e-5f));
    EXPECT_THAT(Pos(c), Near3(glm::vec3(6, 0, 0), 1e-5f));
}

}  // namespace
}  // namespace arrange_test
