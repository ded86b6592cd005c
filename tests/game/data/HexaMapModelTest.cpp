// Map layouts: the size classes, the lattice of planets under a seeded random,
// the features around them, comets with their tails, and the neighbour order
// the generator walks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/game/GameFixture.h"

using namespace gametest;

// Checks how map layouts are generated, from neighbour order up to whole maps. The planet count
// selects a size class, which fixes the map size and the lattice; each block of it then gets one
// planet, and features are placed around the planets. All draws come from the engine's shared
// random generator, so their order is part of the result and a test that needs a known layout
// seeds it first. Neighbour indices matter as well, because a comet's angle is one.
class Layouts : public GameFixture {};

TEST_F(Layouts, NeighbourOrderFollowsTheRowParity) {
    // The order is upper right, upper left, left, lower left, lower right, right. On an even row
    // the upper and lower neighbours have x and x - 1, on an odd row x + 1 and x.
    auto even = world->SearchArea(Point(2, 2));
    EXPECT_EQ(std::vector<Point>(even.begin(), even.end()),
              (std::vector<Point>{{2, 3}, {1, 3}, {1, 2}, {1, 1}, {2, 1}, {3, 2}}));
    // A negative row is used on purpose: in C++ -1 % 2 is -1, so a parity test written as y % 2 ==
    // 1 would take this row for an even one.
    auto odd = world->SearchArea(Point(2, -1));  // row -1 is odd
    EXPECT_EQ(std::vector<Point>(odd.begin(), odd.end()),
              (std::vector<Point>{{3, 0}, {2, 0}, {1, -1}, {2, -2}, {3, -2}, {3, -1}}));
}

TEST_F(Layouts, RingSearchGoesRingByRing) {
    EXPECT_TRUE(world->NeighborsArea(Point(0, 0), 0).empty());
    auto one = world->NeighborsArea(Point(0, 0), 1);
    auto six = world->SearchArea(Point(0, 0));
    EXPECT_EQ(one, std::vector<Point>(six.begin(), six.end()));
    auto two = world->NeighborsArea(Point(0, 0), 2);
    // 6 cells in the first ring and 12 in the second. The centre is not part of the result.
    ASSERT_EQ(two.size(), 18u);
    EXPECT_EQ(std::vector<Point>(two.begin(), two.begin() + 6), one);
    // The second ring starts from the upper-right neighbour (0, 1), an odd row.
    EXPECT_EQ(two[6], Point(1, 2));
    EXPECT_EQ(two[7], Point(0, 2));
    // The neighbours of (0, 1) at indices 2 to 4 are (-1, 1), (0, 0) and (1, 0), the centre and
    // two cells already found. They are skipped, so (1, 1) at index 5 comes next.
    EXPECT_EQ(two[8], Point(1, 1));
    // The comparator has to be passed in, since a set whose comparator type is a function pointer
    // would otherwise hold a null one.
    std::set<Point, bool (*)(const Point&, const Point&)> unique(
        two.begin(), two.end(),
        [](const Point& a, const Point& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    EXPECT_EQ(unique.size(), 18u);
    EXPECT_EQ(std::count(two.begin(), two.end(), Point(0, 0)), 0);
}

TEST_F(Layouts, SizeClassFitsThePlanetCount) {
    HexaMapModel map;
    struct Case {
        int planets, level;
    };
    // Class n has room for (n + 2) * (n + 2) planets and the smallest one that fits is taken: 5
    // exceeds the 4 of class 0, and 10 exceeds the 9 of class 1. Beyond the 49 of class 5 the
    // result falls back to 0.
    for (Case c : {Case{0, 0}, Case{4, 0}, Case{5, 1}, Case{10, 2}, Case{16, 2}, Case{49, 5}, Case{50, 0},
                   Case{60, 0}}) {
        map._totalPlanets = c.planets;
        EXPECT_EQ(map.GetPlanetLevel(), c.level) << c.planets;
    }
}

TEST_F(Layouts, LatticePutsOnePlanetInEachBlock) {
    HexaMapModel map;
    map._totalPlanets = 10;
    map.RandomMapFromPlanet();
    EXPECT_EQ(map._hexMapSize, Point(9, 9));
    // The lattice is filled completely, so 10 requested planets become the 4 * 4 = 16 of their
    // class.
    ASSERT_EQ(map._planetEntities.size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        const HexMapEntity& e = map._planetEntities[i];
        int a = int(i) / 4, j = int(i) % 4;  // a outer, j inner
        // Blocks are 4 cells wide and the planet sits at offset 2 to 4 within its block, shifted
        // by the map size. For a = 1 that is 4 + 2 - 9 = -3 up to -1, so planets of adjacent
        // blocks can't share a cell.
        EXPECT_GE(e._grid.x, 4 * a + 2 - 9);
        EXPECT_LE(e._grid.x, 4 * a + 4 - 9);
        EXPECT_GE(e._grid.y, 4 * j + 2 - 9);
        EXPECT_LE(e._grid.y, 4 * j + 4 - 9);
        EXPECT_EQ(e._angle, -1);
    }
}

TEST_F(Layouts, SmallestClassStaysOffTheCentreLines) {
    HexaMapModel map;
    map._totalPlanets = 4;
    for (int run = 0; run < 20; ++run) {
        map.RandomMapFromPlanet();
        EXPECT_EQ(map._hexMapSize, Point(5, 5));
        ASSERT_EQ(map._planetEntities.size(), 4u);
        for (const HexMapEntity& e : map._planetEntities) {
            // The two blocks cover -3 to -1 and 1 to 3, which leaves 0 free on both axes.
            EXPECT_TRUE((e._grid.x >= -3 && e._grid.x <= -1) || (e._grid.x >= 1 && e._grid.x <= 3))
                << e._grid;
            EXPECT_TRUE((e._grid.y >= -3 && e._grid.y <= -1) || (e._grid.y >= 1 && e._grid.y <= 3))
                << e._grid;
        }
    }
}

TEST_F(Layouts, SeededDrawsGiveTheSameLayout) {
    // The draws of one planet, in order: c, d, the kind.
    engine::Random::InitState(99);
    // A separate generator with the same seed foresees the draws without using up any of the
    // shared ones. Range excludes its upper bound, so c and d lie between 2 and 4.
    engine::Random probe(99);
    int c = probe.Range(2, 5);
    int d = probe.Range(2, 5);
    int kind = probe.Range(0, 6);
    HexaMapModel map;
    map._totalPlanets = 4;
    map.RandomMapFromPlanet();
    EXPECT_EQ(map._planetEntities[0]._grid, Point(c - 5, d - 5));
    // Planet fills two of the six places and is therefore twice as likely as each other kind.
    const GridType kinds[] = {GridType::PlenetRing, GridType::PlanetGas, GridType::Star,
                              GridType::BlackHole,  GridType::Planet,    GridType::Planet};
    EXPECT_EQ(map._planetEntities[0]._entity, kinds[kind]);

    // The first layout has advanced the shared generator, so it must be seeded again to repeat the
    // draws.
    engine::Random::InitState(99);
    HexaMapModel again;
    again._totalPlanets = 4;
    again.RandomMapFromPlanet();
    // Equal sizes have to be established first, because the loop indexes both lists by the length
    // of one.
    ASSERT_EQ(again._envEntities.size(), map._envEntities.size());
    for (size_t i = 0; i < map._envEntities.size(); ++i) {
        EXPECT_EQ(again._envEntities[i]._grid, map._envEntities[i]._grid);
        EXPECT_EQ(again._envEntities[i]._entity, map._envEntities[i]._entity);
    }
}

TEST_F(Layouts, FeaturesLieAroundPlanetsButNotBlackHoles) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        engine::Random::InitState(seed);
        HexaMapModel map;
        map._totalPlanets = 9;
        map.RandomMapFromPlanet();
        std::set<std::pair<int, int>> taken;
        // Planet cells, black holes included, are entered first, so the insert below fails for a
        // feature on a planet as well as for two features on one cell.
        for (const HexMapEntity& p : map._planetEntities) taken.insert({p._grid.x, p._grid.y});
        for (const HexMapEntity& e : map._envEntities) {
            EXPECT_TRUE(e._entity == GridType::Asteroid || e._entity == GridType::Gas ||
                        e._entity == GridType::Ice || e._entity == GridType::Comet);
            EXPECT_TRUE(taken.insert({e._grid.x, e._grid.y}).second) << "two entries on " << e._grid;
            // Within two steps of a planet that is not a black hole (a comet tail one further).
            bool near = false;
            for (const HexMapEntity& p : map._planetEntities) {
                if (p._entity == GridType::BlackHole) continue;
                // Radius 3 is the two steps allowed for a feature plus the one step a comet tail
                // may lie beyond its head.
                auto around = world->NeighborsArea(p._grid, 3);
                near = near || std::find(around.begin(), around.end(), e._grid) != around.end();
            }
            EXPECT_TRUE(near) << e._grid;
        }
    }
}

TEST_F(Layouts, CometTakesTwoCellsHeadPointingAtItsTail) {
    HexaMapModel map;
    map.MakeEnvironment(GridType::None, Point(0, 0));
    EXPECT_TRUE(map._envEntities.empty());
    map.MakeEnvironment(GridType::Gas, Point(5, 5));
    ASSERT_EQ(map._envEntities.size(), 1u);
    EXPECT_EQ(map._envEntities[0]._angle, -1);

    map.MakeEnvironment(GridType::Comet, Point(0, 0));
    ASSERT_EQ(map._envEntities.size(), 3u);
    const HexMapEntity& head = map._envEntities[1];
    const HexMapEntity& tail = map._envEntities[2];
    EXPECT_EQ(head._grid, Point(0, 0));
    // Must stop the test on failure: an angle of -1 cast to size_t would index far outside the six
    // neighbours.
    ASSERT_GE(head._angle, 0);
    EXPECT_EQ(tail._grid, world->SearchArea(Point(0, 0))[size_t(head._angle)]);
    EXPECT_EQ(tail._angle, -1);
    // The tail occupies its cell like any other entry, so later features are kept off it.
    EXPECT_TRUE(map.MatchEntity(tail._grid));
}

TEST_F(Layouts, CometWithoutAFreeProbedNeighbourIsNotPlaced) {
    // Six neighbours all taken.
    HexaMapModel full;
    for (const Point& p : world->SearchArea(Point(0, 0)))
        full._planetEntities.emplace_back(GridType::Planet, p, -1);
    // Without room for a tail the head is not placed either; a comet is added whole or not at all.
    full.MakeEnvironment(GridType::Comet, Point(0, 0));
    EXPECT_TRUE(full._envEntities.empty());

    // The probes visit offsets 0, 1, 3, 0, 4, 3 from the start: neighbours s + 2 and s + 5 are never tried.
    for (uint32_t seed = 0; seed < 6; ++seed) {
        engine::Random::InitState(seed);
        // Repeats the first draw MakeEnvironment will make, its starting neighbour, without
        // touching the shared generator.
        int s = engine::Random(seed).Range(0, 6);
        auto around = world->SearchArea(Point(0, 0));
        HexaMapModel map;
        // Blocks just the four distinct probed neighbours. With s = 1 these are 1, 2, 4 and 5;
        // neighbours 3 and 0 stay free, and still no comet appears.
        for (int k : {0, 1, 3, 4})
            map._envEntities.emplace_back(GridType::Asteroid, around[size_t((s + k) % 6)], -1);
        map.MakeEnvironment(GridType::Comet, Point(0, 0));
        EXPECT_EQ(map._envEntities.size(), 4u) << "start " << s;
    }
}

TEST_F(Layouts, BulkRecolouringKeepsCellsAndComets) {
    HexaMapModel map;
    map._envEntities = {{GridType::Ice, Point(0, 0), -1},
                        {GridType::Gas, Point(1, 0), -1},
                        {GridType::Asteroid, Point(2, 0), -1},
                        {GridType::Comet, Point(3, 0), 2}};
    map.AllEnvAst();
    EXPECT_EQ(map._envEntities[0]._entity, GridType::Asteroid);
    EXPECT_EQ(map._envEntities[1]._entity, GridType::Asteroid);
    EXPECT_EQ(map._envEntities[3]._entity, GridType::Comet);
    map.AllEnvIce();
    EXPECT_EQ(map._envEntities[2]._entity, GridType::Ice);
    // Makes the input mixed again, so AllEnvGas has to convert both Ice and Asteroid.
    map._envEntities[1]._entity = GridType::Asteroid;
    map.AllEnvGas();
    EXPECT_EQ(map._envEntities[0]._entity, GridType::Gas);
    EXPECT_EQ(map._envEntities[1]._entity, GridType::Gas);
    // The comet keeps its angle and its cell, as its head would otherwise no longer point at its
    // tail.
    EXPECT_EQ(map._envEntities[3]._angle, 2);
    EXPECT_EQ(map._envEntities[3]._grid, Point(3, 0));
}

TEST_F(Layouts, LookupById) {
    auto row = std::make_shared<HexaMapModel>();
    row->id = "stageSmall01";
    Register(row);
    EXPECT_EQ(HexaMapModel::GetHexaMap("stageSmall01"), row);
    // An unknown id gives a null pointer and no substitute map, so callers have to check the
    // result.
    EXPECT_EQ(HexaMapModel::GetHexaMap("stageSmall02"), nullptr);
}
