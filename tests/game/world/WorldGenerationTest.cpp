// World generation: every map layout the game's resources hold and the test's
// own layouts build a whole world with one flagship planet, territory and
// Observer per team, black-hole zones and features, and end with "ASYNC_END";
// the focus falls back to the flagship when the player got no Observer.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/resources/Resources.h"
#include "game/data/CampaignModel.h"
#include "game/data/PlanetData.h"
#include "game/data/StageModel.h"
#include "game/data/UnitData.h"

namespace gametest {
namespace {

// Fixture for whole builds: it records each focus change in `focus` in order, so a test can check
// which mover held the focus when the build ended.
class WorldGeneration : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The event is static and outlives the fixture while the lambda captures `this`, so
        // TearDown has to drop the listener before the fixture is destroyed.
        GameController::onFocusChange += {this, [this](GridMover* m) { focus.push_back(m); }};
    }
    void TearDown() override {
        GameController::onFocusChange.RemoveAllListener();
        WorldFixture::TearDown();
    }

    // Builds the story world of a chapter on that layout with `opponents` opponents.
    void Build(const std::shared_ptr<HexaMapModel>& map, int opponents) {
        auto chapter = std::make_shared<CampaignModel>();
        chapter->id = "campaign_" + map->id;
        chapter->_hexMapId = map->id;
        // The player is team 0 and needs no entry here; the opponents become teams 1 to
        // `opponents`.
        for (int t = 0; t < opponents; ++t) chapter->_enemys.push_back(CosmicForce{});
        Register(chapter);
        // Rows loaded from the resources and rows made by Layout() can already be looked up by id,
        // so only a map built by hand in the test is registered here.
        if (!HexaMapModel::GetHexaMap(map->id)) Register(map);
        state->_mapID = chapter->id;
        world->MakeStoryWorldAsync();
        // Nothing waits for the build beyond this one step. The fixture sets the delay between
        // spawns to 0, and the tests check `_buildDone` straight after Build returns.
        h.Step();
    }

    std::vector<GridMover*> focus;
};

// Layouts of the game's data, and two of the test's own: fixed and random selection.
std::vector<std::shared_ptr<HexaMapModel>> Layouts() {
    // Returns only the rows found in the resources; the test below appends its fixed and random
    // layouts to them itself.
    std::vector<std::shared_ptr<HexaMapModel>> out;
    for (auto& row : engine::Resources::LoadAll<HexaMapModel>("Model")) out.push_back(row);
    return out;
}

TEST_F(WorldGeneration, EveryAuthoredLayoutBuildsAWholeWorld) {
    auto authored = Layouts();
    auto fixed = std::make_shared<HexaMapModel>();
    fixed->id = "test_fixed";
    fixed->_hexMapSize = Point(5, 4);
    fixed->_maxTurn = 20;
    // For a flagship the third value is its team. The last planet at (9, 9) lies outside the half
    // extent (5, 4), and the black hole sits in a corner, so part of its surroundings is off the
    // map.
    fixed->_planetEntities = {{GridType::PlanetWarden, {-4, 0}, 0},
                              {GridType::PlanetWarden, {4, 0}, 1},
                              {GridType::Star, {0, 3}, -1},
                              {GridType::BlackHole, {5, -4}, -1},
                              {GridType::Planet, {9, 9}, -1}};
    // The asteroid shares cell (0, 3) with the star above, and only the first comet has an angle,
    // so the build meets both a taken cell and a comet without one.
    fixed->_envEntities = {{GridType::Comet, {0, -2}, 2},
                           {GridType::Comet, {1, -2}, -1},
                           {GridType::Asteroid, {0, 3}, -1},
                           {GridType::Gas, {2, 2}, -1}};
    auto random = std::make_shared<HexaMapModel>();
    random->id = "test_random";
    random->_totalPlanets = 49;
    random->_maxTurn = 40;
    random->_randomSelection = true;
    random->RandomMapFromPlanet();
    std::vector<std::shared_ptr<HexaMapModel>> layouts = authored;
    layouts.push_back(fixed);
    layouts.push_back(random);
    // The fixture's floor reaches only from -6 to 6. This one has 33 cells a side, from -16 to 16,
    // and `_grid` must hold one entry per cell before Init runs in the loop.
    mesh->_gridWidthCount = 33;
    mesh->_startPoint = Point(-16, 16);
    mesh->_grid.assign(33 * 33, 0);

    for (const auto& map : layouts) {
        SCOPED_TRACE(map->id);
        // A fixed layout needs as many opponents as its highest flagship team number, and at least
        // one: test_fixed has teams 0 and 1, which gives 1. With random selection the entities
        // carry no teams to read, so three is simply chosen.
        int opponents = 1;
        if (map->_randomSelection) opponents = 3;
        for (const auto& e : map->_planetEntities)
            if (!map->_randomSelection && e._entity == GridType::PlanetWarden)
                opponents = std::max(opponents, e._angle);
        // The mesh, focus list and log are shared by all layouts, so they are reset here;
        // otherwise the checks below could pass or fail on what an earlier layout left.
        mesh->Init();
        focus.clear();
        h.log.Clear();
        Build(map, opponents);
        ASSERT_TRUE(world->_buildDone);
        EXPECT_TRUE(h.log.Contains("'ASYNC_END'")) << "sent when done";
        auto game = user->GetPlayData();
        ASSERT_TRUE(game);
        EXPECT_EQ(game->_turn.Value(), 0);
        // No turn bonus is set in this test, so the limit is the layout's own; FixedLayoutDetails
        // covers the bonus.
        EXPECT_EQ(game->_maxTurn, map->_maxTurn);
        EXPECT_EQ(game->_player.size(), size_t(opponents) + 1);
        Point s = map->_hexMapSize;
        size_t onMap = 0;
        for (auto& [p, cell] : user->GetGridDataDic()) {
            if (!world->IsOnMap(p)) continue;
            ++onMap;
            EXPECT_NE(cell->_explorationType, 0) << p << " every map cell has a tile";
            // TileAt reads the code back from the floor mesh's texture coordinates, so this ties
            // what is drawn to what the cell stores.
            EXPECT_EQ(TileAt(p), cell->_explorationType) << p << " index " << cell->_index;
        }
        // The size is a half extent, so each axis has twice that plus the middle cell: (5, 4)
        // gives 11 x 9 = 99 cells.
        EXPECT_EQ(onMap, size_t((2 * s.x + 1) * (2 * s.y + 1)));
        auto* gc = controller;
        EXPECT_EQ(gc->_myWarden.size(), 1u);
        EXPECT_EQ(gc->_enemyWarden.size(), size_t(opponents));
        for (int t = 0; t <= opponents; ++t) {
            auto* warden = gc->FindWardenMover(t);
            ASSERT_TRUE(warden) << "team " << t;
            auto cell = user->GetGridInfo(warden->_currentGrid);
            EXPECT_EQ(cell->_type, GridType::PlanetWarden);
            EXPECT_EQ(cell->_teamID, t);
            EXPECT_EQ(Side(t)->_ownedPlanets.size(), 1u);
            ASSERT_EQ(Side(t)->_unitList.size(), 1u) << "one Observer";
            EXPECT_FALSE(Side(t)->_unitList[0]->GetShipInfo()->_isAction) << "the first Observer may act";
        }
        ASSERT_FALSE(focus.empty());
        // Only the last focus change counts; others may come earlier in the build.
        EXPECT_EQ(focus.back(), Side(0)->_unitList[0].get());
        // A zone can list points beyond the map edge, as for the hole in the corner of test_fixed,
        // so each point is tested with IsOnMap before its cell is looked up.
        for (auto& [id, planet] : user->GetPlanetDataDic(0))
            if (planet->_type == GridType::BlackHole)
                for (const Point& p : planet->_orbitalRegion)
                    // A planet of a later entry keeps its own cell.
                    if (world->IsOnMap(p) && !user->GetGridInfo(p)->CheckInPlanet()) {
                        EXPECT_EQ(user->GetGridInfo(p)->_type, GridType::BlackHole) << p;
                    }
        EXPECT_FALSE(h.log.HasErrors());
    }
}

TEST_F(WorldGeneration, FixedLayoutDetails) {
    auto map = Layout("details", Point(5, 4), 20,
                      {{GridType::PlanetWarden, {-4, 0}, 0},
                       {GridType::BlackHole, {5, -4}, -1},
                       {GridType::Planet, {9, 9}, -1}},
                      {{GridType::Comet, {0, -2}, 2},
                       {GridType::Comet, {1, -2}, -1},
                       {GridType::Gas, {-4, 0}, -1},
                       {GridType::Ice, {12, 12}, -1}});
    // Must be set before Build, which works out the turn limit: 20 + 4 = 24.
    state->_turnBonus = 4;
    Build(map, 1);
    EXPECT_EQ(user->GetPlayData()->_maxTurn, 24) << "a story game adds the turn bonus";
    EXPECT_EQ(user->GetGridInfo(Point(0, -2))->_angle, 2);
    EXPECT_EQ(user->GetGridInfo(Point(0, -2))->_objList.size(), 1u);
    EXPECT_EQ(user->GetGridInfo(Point(1, -2))->_type, GridType::Comet);
    EXPECT_TRUE(user->GetGridInfo(Point(1, -2))->_objList.empty()) << "a comet without angle has no object";
    EXPECT_EQ(user->GetGridInfo(Point(-4, 0))->_type, GridType::PlanetWarden)
        << "taken cells keep their planet";
    EXPECT_EQ(user->GetPlanetDataDic(0).size(), 2u) << "the planet off the map is skipped";
    EXPECT_FALSE(user->GetGridDataDic().contains(Point(12, 12))) << "a feature off the map is skipped";
    // Team 1 has no flagship entity: its cell stays (0, 0) without owner, no territory.
    EXPECT_EQ(controller->GetEnemyWarden(1), nullptr);
    // The entity gave angle -1, yet the cell at the hole's centre ends up with 1. The next check
    // takes a neighbouring cell, which belongs to the zone and has the hole's type.
    EXPECT_EQ(user->GetGridInfo(Point(5, -4))->_angle, 1);
    EXPECT_EQ(user->GetGridInfo(Point(4, -4))->_type, GridType::BlackHole);
    // The player's territory: the six free neighbours of its flagship planet.
    EXPECT_EQ(Side(0)->_ownedPlanets.at(0)->_orbitalRegion.size(), 6u);
}

TEST_F(WorldGeneration, FocusFallsBackToTheFlagshipWithoutAnObserver) {
    // A flagship planet in the corner whose two map neighbours are asteroids: no Observer fits.
    auto map = Layout("crowded", Point(3, 3), 10, {{GridType::PlanetWarden, {3, 3}, 0}},
                      {{GridType::Asteroid, {2, 3}, -1}, {GridType::Asteroid, {3, 2}, -1}});
    // This relies on features being placed before the Observers: the asteroids have to hold both
    // cells by the time the build looks for a free one.
    Build(map, 1);
    ASSERT_TRUE(world->_buildDone);
    EXPECT_TRUE(Side(0)->_unitList.empty());
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back(), controller->FindWardenMover(0));
    EXPECT_TRUE(h.log.Contains("'ASYNC_END'"));
}

TEST_F(WorldGeneration, RandomSelectionMakesDrawnEntitiesFlagships) {
    // Seeds the shared generator so that whatever is drawn from it repeats from run to run.
    engine::Random::Shared().Seed(7);
    auto draws = MakeWorldHexa::DrawRandomNumber(10, 3);
    EXPECT_EQ(draws.size(), 3u);
    // A set drops duplicates, so three entries left means that no number was drawn twice.
    std::set<int> distinct(draws.begin(), draws.end());
    EXPECT_EQ(distinct.size(), 3u);
    for (int d : draws) EXPECT_LT(d, 10);
    auto map = Layout("random", Point(4, 4), 10,
                      {{GridType::Star, {-3, -3}, -1},
                       {GridType::PlanetWarden, {3, 3}, -1},
                       {GridType::Planet, {3, -3}, -1}},
                      {}, true);
    Build(map, 1);
    int wardens = 0, others = 0;
    for (auto& [id, planet] : user->GetPlanetDataDic(0))
        (planet->_type == GridType::PlanetWarden ? wardens : others) += 1;
    // Two teams each need a flagship. This is a lower bound because the layout already lists one
    // PlanetWarden, which may or may not be among the entities drawn.
    EXPECT_GE(wardens, 2);
    // Drawing changes what an entity is but neither adds nor removes planets, so the three
    // entities stay three.
    EXPECT_EQ(wardens + others, 3);
}

TEST_F(WorldGeneration, ALayoutLargerThanTheFloorIsSkippedWithOneLine) {
    mesh->_gridWidthCount = 33;
    mesh->_startPoint = Point(-16, 16);
    mesh->_grid.assign(33 * 33, 0);
    mesh->Init();
    // `classes` holds the half extents of the six size classes, and `says` is the part of the log
    // line that names the reason for skipping.
    struct Case {
        const char* id;
        Point size;
        std::array<int32_t, 6> classes;
        const char* says;
    };
    // Each case breaks one rule: both axes far too large, x just one past the limit of 16, and a
    // fitting map whose last size class, index 5, is too large.
    const Case cases[] = {
        {"huge",
         Point(100000, 100000),
         {5, 7, 9, 11, 13, 15},
         "its half extent (100000, 100000) is outside 0..16"},
        {"one_too_wide", Point(17, 4), {5, 7, 9, 11, 13, 15}, "outside 0..16"},
        {"huge_class", Point(4, 4), {5, 7, 9, 11, 13, 100000}, "size class 5 has half extent 100000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto map = std::make_shared<HexaMapModel>();
        map->id = c.id;
        map->_hexMapSize = c.size;
        map->_size = c.classes;
        map->_planetEntities = {{GridType::PlanetWarden, {-3, 0}, 0}, {GridType::PlanetWarden, {3, 0}, 1}};
        Register(map);
        h.log.Clear();
        Build(map, 1);
        // A skipped layout still counts as done, so nothing waits for it forever; the message sent
        // is the failure one in place of 'ASYNC_END'.
        ASSERT_TRUE(world->_buildDone);
        EXPECT_TRUE(h.log.Contains("'ASYNC_FAIL'"));
        EXPECT_TRUE(h.log.Contains(std::string("map layout \"") + c.id + "\" is skipped: "));
        EXPECT_TRUE(h.log.Contains(c.says));
        // These two bounds matter most for "huge": 200001 x 200001 is about 40 billion cells, so
        // any work per cell would show at once. The floor itself has 1089.
        EXPECT_LT(h.log.Lines().size(), 200u) << "one line for the layout, not one per cell";
        EXPECT_LT(user->GetGridDataDic().size(), 2000u);
    }

    // A stage draws among the layouts that fit and leaves the others out.
    auto fits = std::make_shared<HexaMapModel>();
    fits->id = "fits";
    fits->_hexMapSize = Point(4, 3);
    Register(fits);
    auto stage = std::make_shared<StageModel>();
    stage->id = "stage";
    stage->_smallMap = {"huge", "fits", "huge_class"};
    // "huge" and "huge_class" were registered by the loop above. If they still took part in the
    // draw, twenty picks in a row would hardly all be "fits".
    for (int i = 0; i < 20; ++i) EXPECT_EQ(stage->GetRandomMap(3), "fits");
    EXPECT_TRUE(h.log.Contains("StageModel stage: map layout \"huge\" is skipped"));
    stage->_smallMap = {"huge"};
    EXPECT_EQ(stage->GetRandomMap(3), "");
}

}  // namespace
}  // namespace gametest
