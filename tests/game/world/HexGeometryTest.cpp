// The map's hex geometry: cell centres, the cell under a world point (floor, not
// truncation, at negative coordinates), the neighbour order of odd and even rows,
// ring searches and the movement flood with its targets.
#include <gtest/gtest.h>

#include "WorldFixture.h"

namespace gametest {
namespace {

using Points = std::vector<Point>;

class HexGeometry : public WorldFixture {};

TEST_F(HexGeometry, CellCentresFollowTheOddRowLayout) {
    struct Case {
        Point cell;
        float x, z;
    } cases[] = {
        {{0, 0}, 0, 0},           {{1, 0}, 1.732f, 0},        {{0, 1}, 0.866f, 1.5f},
        {{0, -1}, 0.866f, -1.5f}, {{-1, -1}, -0.866f, -1.5f}, {{-2, -2}, -3.464f, -3},
        {{3, -3}, 6.062f, -4.5f},
    };
    for (const auto& c : cases) {
        glm::vec3 p = grid->GetPointFromMat(c.cell);
        EXPECT_NEAR(p.x, c.x, 1e-4) << c.cell;
        EXPECT_EQ(p.y, 0) << c.cell;
        EXPECT_NEAR(p.z, c.z, 1e-4) << c.cell;
    }
    grid->_snapOffset = {10, 5, -2};
    glm::vec3 p = grid->GetPointFromMat(Point(0, 1));
    EXPECT_NEAR(p.x, 10.866f, 1e-4);
    EXPECT_EQ(p.y, 0) << "the offset's height is ignored";
    EXPECT_NEAR(p.z, -0.5f, 1e-4);
}

TEST_F(HexGeometry, EveryCentreFallsInItsOwnCell) {
    for (int x = -5; x <= 5; ++x)
        for (int y = -5; y <= 5; ++y) {
            glm::vec3 c = grid->GetPointFromMat(Point(x, y));
            glm::vec2 centre;
            EXPECT_EQ(grid->GetHexAtPoint({c.x, c.z}, centre), Point(x, y));
            EXPECT_NEAR(centre.x, c.x, 1e-4);
            EXPECT_NEAR(centre.y, c.z, 1e-4);
        }
}

TEST_F(HexGeometry, PointsAtNegativeCoordinatesRoundDown) {
    struct Case {
        glm::vec2 point;
        Point cell;
        const char* why;
    } cases[] = {
        // Truncation would give row 0 and then cell (1, 0).
        {{0.866f, -1.2f}, {0, -1}, "row band below zero"},
        // Truncation would give column 0, whose centre is farther.
        {{-0.9f, 0}, {-1, 0}, "column left of zero"},
        // Exactly on the band boundary at a negative multiple: band -1 is guessed, and its
        // first neighbour strictly closer than the guess, the one below, answers.
        {{0.866f, -2.5f}, {0, -2}, "band boundary"},
        {{-0.8f, -1.45f}, {-1, -1}, "odd negative row, left half"},
        {{-2.6f, -3.1f}, {-2, -2}, "even negative row"},
    };
    for (const auto& c : cases) {
        glm::vec2 centre;
        EXPECT_EQ(grid->GetHexAtPoint(c.point, centre), c.cell) << c.why;
    }
    EXPECT_EQ(grid->GetRow(-1.2f), -1);
    EXPECT_EQ(grid->GetRow(-0.99f), 0);
}

TEST_F(HexGeometry, NeighboursCounterClockwiseFromTheUpperRight) {
    struct Case {
        Point centre;
        std::array<Point, 6> expected;
    } cases[] = {
        {{0, 0}, {{{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, 0}}}},
        {{0, 1}, {{{1, 2}, {0, 2}, {-1, 1}, {0, 0}, {1, 0}, {1, 1}}}},
        {{0, -1}, {{{1, 0}, {0, 0}, {-1, -1}, {0, -2}, {1, -2}, {1, -1}}}},  // row -1 is odd
        {{3, -2}, {{{3, -1}, {2, -1}, {2, -2}, {2, -3}, {3, -3}, {4, -2}}}},
    };
    for (const auto& c : cases) EXPECT_EQ(grid->SearchArea(c.centre), c.expected) << c.centre;
}

TEST_F(HexGeometry, RingSearchListsRingsInDiscoveryOrder) {
    EXPECT_TRUE(grid->NeighborsArea(Point(0, 0), 0).empty());
    auto six = grid->SearchArea(Point(2, 3));
    EXPECT_EQ(grid->NeighborsArea(Point(2, 3), 1), Points(six.begin(), six.end()));
    Points expected{{0, 1},  {-1, 1}, {-1, 0}, {-1, -1}, {0, -1},  {1, 0},  {1, 2},  {0, 2},  {1, 1},
                    {-1, 2}, {-2, 1}, {-2, 0}, {-2, -1}, {-1, -2}, {0, -2}, {1, -2}, {1, -1}, {2, 0}};
    EXPECT_EQ(grid->NeighborsArea(Point(0, 0), 2), expected);
    EXPECT_EQ(grid->NeighborsArea(Point(0, 0), 3).size(), 36u);
    EXPECT_EQ(world->NeighborsArea(Point(0, 0), 2), expected) << "the world builder forwards";
}

TEST_F(HexGeometry, FloodReachesEnterableCellsAndListsTargets) {
    NewGame(1);
    SquareMap(4);
    std::vector<Point> targets;
    EXPECT_TRUE(grid->NeighborsArea(0, Point(0, 0), 0, targets).empty());
    EXPECT_TRUE(targets.empty());

    UnitAt(Point(1, 0), 1);
    auto reach = grid->NeighborsArea(0, Point(0, 0), 1, targets);
    EXPECT_EQ(reach, (Points{{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}}));
    EXPECT_EQ(targets, (Points{{1, 0}}));
    EXPECT_EQ(user->GetGridInfo(Point(1, 0))->_attackPosition, Point(1, 0));

    // A target met from two cells is listed twice; an asteroid without the tech stops the flood.
    user->GetGridInfo(Point(-1, 0))->_type = GridType::Asteroid;
    reach = grid->NeighborsArea(0, Point(0, 0), 2, targets);
    EXPECT_EQ(std::count(targets.begin(), targets.end(), Point(1, 0)), 3);
    EXPECT_EQ(std::count(reach.begin(), reach.end(), Point(-1, 0)), 0);
    EXPECT_EQ(std::count(reach.begin(), reach.end(), Point(-2, 1)), 1) << "reached around the asteroid";
    EXPECT_EQ(std::count(reach.begin(), reach.end(), Point(-2, 0)), 0) << "only through the asteroid";
}

TEST_F(HexGeometry, FloodStaysOnTheMap) {
    NewGame(1);
    SquareMap(2);
    std::vector<Point> targets;
    auto reach = grid->NeighborsArea(0, Point(2, 0), 2, targets);
    for (const Point& p : reach) EXPECT_TRUE(world->IsOnMap(p)) << p;
    EXPECT_FALSE(reach.empty());
}

TEST_F(HexGeometry, MoveTargetsGetTheFirstReachableCellInRange) {
    NewGame(1);
    SquareMap(5);
    UnitAt(Point(3, 0), 1);
    std::vector<Point> targets;
    auto reach = world->NeighborsArea(0, Point(0, 0), 1, 1, targets);
    EXPECT_EQ(reach.size(), 6u);
    ASSERT_EQ(targets, (Points{}));
    reach = world->NeighborsArea(0, Point(0, 0), 2, 1, targets);
    ASSERT_EQ(targets, (Points{{3, 0}}));
    // (2, 0) is reached at step 2 and lies next to the target; earlier cells in flood order do not.
    EXPECT_EQ(user->GetGridInfo(Point(3, 0))->_attackPosition, Point(2, 0));
    // A unit in range of the centre itself is attacked from the centre.
    UnitAt(Point(-1, 0), 1);
    reach = world->NeighborsArea(0, Point(0, 0), 0, 1, targets);
    EXPECT_EQ(targets, (Points{{-1, 0}}));
    EXPECT_EQ(user->GetGridInfo(Point(-1, 0))->_attackPosition, Point(0, 0));
}

}  // namespace
}  // namespace gametest
