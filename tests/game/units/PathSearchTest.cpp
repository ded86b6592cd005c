// Route finding over a hand-made grid: the raw-coordinate estimate, adjacent
// goals, detours around walls, goals that are occupied, walled-off goals and
// the search's bounds; and the greedy step once a route is used up.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "game/data/EnumText.h"
#include "game/units/HexPathSearch.h"
#include "tests/game/CombatFixture.h"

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

// The search as first written: an open list re-sorted stably by f before
// every expansion, a linear membership test and maps for g and the parents.
// The route finder must give the same routes, ties broken the same way.
std::optional<std::vector<Point>> ReferenceSearch(const HexPathSearch& s, Point start, Point goal) {
    struct Open {
        int f;
        Point p;
    };
    auto key = [](Point p) { return std::pair<int, int>(p.x, p.y); };
    std::vector<Open> open{{HexPathSearch::HexDistance(start, goal), start}};
    std::set<std::pair<int, int>> closed;
    std::map<std::pair<int, int>, int> g{{key(start), 0}};
    std::map<std::pair<int, int>, Point> parent;
    for (int iteration = 0; iteration < HexPathSearch::kMaxIterations; ++iteration) {
        if (open.empty()) break;
        std::stable_sort(open.begin(), open.end(), [](const Open& a, const Open& b) { return a.f < b.f; });
        Point c = open.front().p;
        if (c == goal) {
            std::vector<Point> points;
            Point current = goal;
            for (int i = 0; i < HexPathSearch::kMaxPathLength; ++i) {
                points.push_back(current);
                auto it = parent.find(key(current));
                if (it == parent.end()) return std::nullopt;
                current = it->second;
                if (current == start) {
                    std::reverse(points.begin(), points.end());
                    return points;
                }
            }
            return std::nullopt;
        }
        open.erase(open.begin());
        closed.insert(key(c));
        for (const Point& n : s.neighbours(c)) {
            if (!s.onMap(n) || closed.count(key(n))) continue;
            int cost = s.stepCost(c, n);
            if (cost < 0) {
                if (!(n == goal)) continue;
                cost = 1;
            }
            int t = g[key(c)] + cost;
            auto it = std::find_if(open.begin(), open.end(), [&](const Open& o) { return o.p == n; });
            if (it == open.end()) {
                open.push_back({0, n});
                it = open.end() - 1;
            } else if (t >= g[key(n)]) {
                continue;
            }
            parent[key(n)] = c;
            g[key(n)] = t;
            it->f = HexPathSearch::HexDistance(n, goal) + t;
        }
    }
    return std::nullopt;
}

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
        {{3, 5}, {6, 5}, {4, 5}}, {{3, 5}, {0, 5}, {2, 5}},
    };
    for (const auto& c : cases) {
        mover->_pathList.clear();
        mover->_currentGrid = c.from;
        mover->_targetGrid = c.goal;
        EXPECT_EQ(mover->NextGrid(), c.want) << c.from << " toward " << c.goal;
    }
}

TEST_F(PathSearch, RoutesAndTiesMatchTheFirstWrittenSearch) {
    // Random walls on open fields, goals near and far (some walled off, some
    // beyond the search's reach); asked through the per-step cost and through
    // the per-cell passage.
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        Grid g{int(rng() % 30) + 4, int(rng() % 30) + 4, {}, world};
        int density = int(rng() % 45);
        for (int x = 0; x < g.w; ++x)
            for (int y = 0; y < g.h; ++y)
                if (int(rng() % 100) < density) g.walls.insert({x, y});
        Point start(int(rng() % g.w), int(rng() % g.h));
        Point goal(int(rng() % g.w), int(rng() % g.h));
        if (start == goal) continue;
        g.walls.erase({start.x, start.y});
        SCOPED_TRACE(testing::Message() << "round " << round << " " << start << " -> " << goal);
        HexPathSearch byStep = g.Search();
        auto want = ReferenceSearch(byStep, start, goal);
        EXPECT_EQ(byStep.FindPath(start, goal), want);
        HexPathSearch byCell;
        byCell.neighbours = byStep.neighbours;
        int asked = 0;
        std::set<std::pair<int, int>> seen;
        byCell.passage = [&](Point p) {
            ++asked;
            EXPECT_TRUE(seen.insert({p.x, p.y}).second) << "asked twice for " << p;
            if (!byStep.onMap(p)) return HexPathSearch::Passage::OffMap;
            return g.walls.contains({p.x, p.y}) ? HexPathSearch::Passage::Blocked
                                                : HexPathSearch::Passage::Open;
        };
        EXPECT_EQ(byCell.FindPath(start, goal), want);
    }
}

TEST_F(PathSearch, UnitPassageAgreesWithTheMoveRules) {
    // Every terrain, with and without a unit on it, for a class that may enter
    // ice and one that may not, with and without the side's terrain techs.
    GridMover* patrol = Unit(ShipType::Patrol, 1, {-5, -5});
    GridMover* fighter = Unit(ShipType::Fighter, 1, {-5, 5});
    ShipModel::GetShip(ShipType::Patrol, 1)->_canMoveOnIce = true;
    EXPECT_TRUE(world->GetTerrainAccess(patrol, 1).ice);
    EXPECT_FALSE(world->GetTerrainAccess(fighter, 1).ice);
    const GridType kinds[] = {GridType::None,      GridType::Planet,   GridType::PlanetWarden,
                              GridType::BlackHole, GridType::Asteroid, GridType::Gas,
                              GridType::Ice,       GridType::Comet,    GridType::Star};
    for (bool techs : {false, true}) {
        if (techs)
            for (TechType t : {TechType::Rock_a2, TechType::Gas_a2, TechType::Ice_a2}) Learn(1, t);
        for (GridMover* mover : {patrol, fighter}) {
            auto access = world->GetTerrainAccess(mover, 1);
            int x = 0;
            for (GridType kind : kinds) {
                for (bool occupied : {false, true}) {
                    Point p(x++ - 5, 0);
                    auto cell = Cell(p, kind);
                    if (occupied) cell->_unitInfo = fighter;
                    EXPECT_EQ(MakeWorldHexa::CanEnter(*cell, access), world->CheckRealMoveable(mover, p, 1))
                        << EnumText(kind) << (occupied ? " occupied" : "") << (techs ? " with techs" : "");
                }
            }
        }
    }
}
