// Route finding over a hand-made grid: the raw-coordinate estimate, adjacent
// goals, detours around walls, goals that are occupied, walled-off goals and
// the search's bounds; and the greedy step once a route is used up.
#include <gtest/gtest.h>

#include <set>

#include "CombatFixture.h"
#include "game/units/HexPathSearch.h"

using namespace gametest;

namespace {

// A rectangle of cells 0..w-1 x 0..h-1 with the map's neighbour order; walls cannot be entered.
struct Grid {
    int w, h;
    std::set<std::pair<int, int>> walls;
    MakeWorldHexa* world;

    HexPathSearch Search() const {
        HexPathSearch s;
        s.neighbours = [this](Point p) { return world->SearchArea(p); };
        s.onMap = [this](Point p) { return p.x >= 0 && p.y >= 0 && p.x < w && p.y < h; };
        s.stepCost = [this](Point, Point to) { return walls.contains({to.x, to.y}) ? -1 : 1; };
        return s;
    }
};

bool Adjacent(MakeWorldHexa* world, Point a, Point b) {
    for (const Point& n : world->SearchArea(a))
        if (n == b) return true;
    return false;
}

}  // namespace

class PathSearch : public CombatFixture {};

TEST_F(PathSearch, DistanceOnRawColumnsAndRows) {
    struct Case {
        Point a, b;
        int want;
    } cases[] = {{{0, 0}, {2, -2}, 2}, {{0, 0}, {2, 2}, 4}, {{0, 0}, {5, 0}, 5}, {{3, 1}, {1, 4}, 3}};
    for (const auto& c : cases) EXPECT_EQ(HexPathSearch::HexDistance(c.a, c.b), c.want) << c.a << c.b;
}

TEST_F(PathSearch, AdjacentGoalIsTheWholeRoute) {
    Grid g{8, 8, {}, world};
    auto path = g.Search().FindPath({3, 3}, {4, 3});
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, std::vector<Point>{Point(4, 3)});
}

TEST_F(PathSearch, DetoursAroundAWallStepByStep) {
    // A wall across column 4 from row 1 to row 6 leaves a way round at row 0 or 7.
    Grid g{10, 8, {}, world};
    for (int y = 1; y <= 6; ++y) g.walls.insert({4, y});
    auto path = g.Search().FindPath({2, 4}, {6, 4});
    ASSERT_TRUE(path);
    EXPECT_EQ(path->back(), Point(6, 4));
    Point prev(2, 4);
    for (const Point& p : *path) {
        EXPECT_TRUE(Adjacent(world, prev, p)) << prev << " -> " << p;
        EXPECT_FALSE(g.walls.contains({p.x, p.y})) << p;
        prev = p;
    }
    EXPECT_GT(path->size(), 4u);  // longer than the straight line
}

TEST_F(PathSearch, OccupiedGoalIsReachedWalledOffGoalIsNot) {
    Grid g{8, 8, {{5, 5}}, world};
    auto toBlocked = g.Search().FindPath({2, 5}, {5, 5});
    ASSERT_TRUE(toBlocked);
    EXPECT_EQ(toBlocked->back(), Point(5, 5));

    Grid walled{8, 8, {}, world};
    for (const Point& n : world->SearchArea({5, 5})) walled.walls.insert({n.x, n.y});
    EXPECT_FALSE(walled.Search().FindPath({1, 1}, {5, 5}));
    EXPECT_TRUE(h.log.Contains("더 이상 안됨 횟수"));
}

TEST_F(PathSearch, GoalBeyondTheSearchBoundsHasNoRoute) {
    // A corridor one cell wide and 150 cells long: more than 100 steps.
    Grid g{160, 1, {}, world};
    EXPECT_FALSE(g.Search().FindPath({0, 0}, {150, 0}));
    EXPECT_TRUE(g.Search().FindPath({0, 0}, {90, 0}));
}

TEST_F(PathSearch, UnitRouteAvoidsUnitsAndImpassableTerrain) {
    GridMover* mover = Unit(ShipType::Fighter, 1, {0, 0});
    Unit(ShipType::Fighter, 1, {1, 0});
    Cell({0, 1}, GridType::Asteroid);  // opponent has not learned Rock_a2
    auto path = mover->FindPath({0, 0}, {2, 0});
    ASSERT_TRUE(path);
    for (const Point& p : *path) {
        EXPECT_FALSE(p == Point(1, 0));
        EXPECT_FALSE(p == Point(0, 1));
    }
    EXPECT_EQ(path->back(), Point(2, 0));
}

TEST_F(PathSearch, GreedyStepTowardTheGoal) {
    GridMover* mover = Unit(ShipType::Fighter, 1, {3, 5});
    struct Case {
        Point from, goal, want;
    } cases[] = {
        {{3, 5}, {1, 9}, {3, 6}},  // odd row, goal to the left: column kept
        {{3, 6}, {1, 9}, {2, 7}},  // even row, goal to the left: one column left
        {{3, 5}, {6, 9}, {4, 6}},  // odd row, goal to the right
        {{3, 5}, {6, 5}, {4, 5}},
        {{3, 5}, {0, 5}, {2, 5}},
    };
    for (const auto& c : cases) {
        mover->_pathList.clear();
        mover->_currentGrid = c.from;
        mover->_targetGrid = c.goal;
        EXPECT_EQ(mover->NextGrid(), c.want) << c.from << " toward " << c.goal;
    }
}
