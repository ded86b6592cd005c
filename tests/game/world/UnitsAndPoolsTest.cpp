// New ships on the map, the world queries and the object pools: the first free
// neighbour in the fixed order, no room, turn flags of new and first ships, the
// fog reveal of the player's ships, friend or foe, detours, allowed buildings,
// unit reuse, effects on hidden cells, move markers and the building's
// experience 0.6 s after it is placed.
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "game/data/BuildingModel.h"
#include "game/data/PlanetData.h"
#include "game/data/UnitData.h"

namespace gametest {
namespace {

// Gives the tests a running game on a small square map where every cell starts hidden and the
// player has an Observer design. Side 0 is the player and the other sides are opponents, a
// difference that decides fog reveal and who may fight whom.
class UnitsAndPools : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        NewGame(2);
        SquareMap(5);
        // Type 1 is the hidden state that the tests read back as _explorationType 1. Starting all
        // cells there means any other value was caused by the test itself.
        for (auto& [p, cell] : user->GetGridDataDic()) world->SetGridMeshType(p, 1);
        auto design = std::make_shared<UnitData>();
        design->_type = ShipType::Observer;
        design->_no = 1;
        // The player's ships take their design from this table, so it needs an Observer entry
        // before side 0 makes one.
        user->_equipmentStroy[ShipType::Observer] = design;
    }
};

TEST_F(UnitsAndPools, ANewShipTakesTheFirstFreeNeighbourInOrder) {
    EXPECT_TRUE(world->MakeUnit(ShipType::Observer, Point(0, 0), 1));
    auto& list = Side(1)->_unitList;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->_currentGrid, Point(0, 1)) << "upper right";
    EXPECT_TRUE(list[0]->GetShipInfo()->_isAction) << "cannot act in the turn it is made";
    // The same centre again: (0, 1) is now occupied by the first ship, so the search goes on to
    // the next neighbour in the order, (-1, 1).
    EXPECT_TRUE(world->MakeUnit(ShipType::Observer, Point(0, 0), 1));
    EXPECT_EQ(list[1]->_currentGrid, Point(-1, 1)) << "then upper left";
    EXPECT_TRUE(h.log.Contains("Observer(1)우주선이 만들어짐! (0, 0)"));
    EXPECT_EQ(user->GetGridInfo(Point(0, 1))->_explorationType, 1) << "an opponent's ship reveals nothing";
}

TEST_F(UnitsAndPools, NoRoomMakesNothing) {
    // Blocks the six neighbours in two different ways, three by ships and three by Ice cells, so
    // both kinds of obstacle must count as no room.
    auto around = world->SearchArea(Point(0, 0));
    for (size_t i = 0; i < 3; ++i) UnitAt(around[i], 2);
    for (size_t i = 3; i < 6; ++i) user->GetGridInfo(around[i])->_type = GridType::Ice;
    EXPECT_FALSE(world->CheckPointHasShipBuildSpace(Point(0, 0), 1));
    EXPECT_FALSE(world->MakeUnit(ShipType::Observer, Point(0, 0), 1));
    EXPECT_TRUE(h.log.Contains("자리 없어서 못 만듬 - Observer"));
    EXPECT_TRUE(Side(1)->_unitList.empty());
    // A random type is refused as well, since the lack of room does not depend on the type.
    EXPECT_FALSE(world->MakeRandomUnit(Point(0, 0), 1));
}

TEST_F(UnitsAndPools, ShipsAreNeverPlacedOffTheMap) {
    // On the map's corner only three neighbours lie on the map.
    Point corner(5, 5);
    auto around = world->SearchArea(corner);
    // Fills only the neighbours that lie on the map. The ones still free are all outside it, so a
    // success below could only mean a ship placed off the map.
    for (const Point& p : around)
        if (world->IsOnMap(p)) UnitAt(p, 2);
    EXPECT_FALSE(world->CheckPointHasShipBuildSpace(corner, 1));
    EXPECT_FALSE(world->FirstMakeUnit(ShipType::Observer, corner, 1));
}

TEST_F(UnitsAndPools, FirstObserversMayActAndThePlayersRevealTheirView) {
    // Drops scores recorded during setup, so the last entry checked at the end comes from this
    // ship.
    scores.clear();
    EXPECT_TRUE(world->FirstMakeUnit(ShipType::Observer, Point(0, 0), 0));
    auto* ship = Side(0)->_unitList.at(0).get();
    // Unlike a ship from MakeUnit, which starts with its action spent, a first ship can act in the
    // same turn.
    EXPECT_FALSE(ship->GetShipInfo()->_isAction);
    int fov = ship->GetShipInfo()->Fov();
    // Guards the loop below: with a view of 0 there might be no cell to check and the test would
    // prove nothing.
    ASSERT_GE(fov, 1);
    EXPECT_EQ(user->GetGridInfo(Point(0, 1))->_explorationType, 1) << "its own cell stays as it was";
    // The ship stands on (0, 1), which was just expected to stay at 1. Both checks can hold
    // because NeighborsArea leaves its centre out.
    for (const Point& p : world->NeighborsArea(Point(0, 1), fov))
        if (world->IsOnMap(p)) {
            EXPECT_NE(user->GetGridInfo(p)->_explorationType, 1) << p;
        }
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores.back()._type, ScoreType::Combat);
}

TEST_F(UnitsAndPools, RandomShipTypesCoverAllEightTypes) {
    std::set<ShipType> seen;
    // If the eight types are equally likely, the chance that 400 draws miss a given one is
    // (7/8)^400, about 6e-24, so the test does not depend on the seed in practice.
    for (int i = 0; i < 400; ++i) seen.insert(MakeWorldHexa::RandomShipType());
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_FALSE(seen.count(ShipType::Warden));
}

TEST_F(UnitsAndPools, QueriesOfOccupancyFriendAndFoe) {
    auto* foe = UnitAt(Point(1, 0), 1);
    auto* other = UnitAt(Point(-1, 0), 2);
    EXPECT_FALSE(world->CheckRealMoveable(Point(1, 0), 1)) << "occupied for its own team too";
    // True means foe. The player's side 0 is hostile to side 1, while two opponents, or a side and
    // itself, are not.
    EXPECT_TRUE(MakeWorldHexa::CheckFriendOrFoe(0, 1));
    EXPECT_FALSE(MakeWorldHexa::CheckFriendOrFoe(1, 2));
    EXPECT_FALSE(MakeWorldHexa::CheckFriendOrFoe(0, 0));
    GridMover* found = nullptr;
    EXPECT_FALSE(world->CheckAttackUnit(1, Point(0, 0), 1, found)) << "opponents never fight each other";
    EXPECT_TRUE(world->CheckAttackUnit(0, Point(0, 0), 1, found));
    EXPECT_EQ(found, other) << "(-1, 0) comes before (1, 0) in the ring";
    // Only the flag changes; the unit keeps its place on the map. The search must therefore test
    // the flag and go on to the next cell of the ring.
    other->_isAlive = false;
    EXPECT_TRUE(world->CheckAttackUnit(0, Point(0, 0), 1, found));
    EXPECT_EQ(found, foe) << "a dead unit is skipped";
    // foe stands on (1, 0), which is within one cell of (0, 0) but not of (3, 3).
    EXPECT_TRUE(world->FindAlliedShipsNearby(Point(0, 0), foe, 1));
    EXPECT_FALSE(world->FindAlliedShipsNearby(Point(3, 3), foe, 1));
}

TEST_F(UnitsAndPools, DetourTakesTheFirstCloserEnterableNeighbour) {
    Point reachable;
    // Start and target are the same cell, so no neighbour can be closer; the search still reports
    // success with the first one that can be entered.
    EXPECT_TRUE(world->SearchReachableArea(0, Point(0, 0), world->GetPointFromMat(Point(0, 0)), reachable));
    EXPECT_EQ(reachable, Point(0, 1)) << "target at the centre: the first enterable neighbour";
    // Closes the direct way towards (3, 0). On an even hex grid with cells one apart, (0, 1) is
    // about 2.65 from that target against 3 from the start, so it counts as progress.
    UnitAt(Point(1, 0), 1);
    EXPECT_TRUE(world->SearchReachableArea(0, Point(0, 0), world->GetPointFromMat(Point(3, 0)), reachable));
    EXPECT_EQ(reachable, Point(0, 1)) << "upper right is closer to (3, 0) than the centre";
}

TEST_F(UnitsAndPools, BuildListFollowsNeighboursAndOncePerPlanet) {
    // Registers one building rule. None as neighbour type or neighbour building means no such
    // condition, and once limits the building to one per planet.
    auto row = [&](BuildingType type, GridType ambientPlanet, BuildingType ambientBuilding, bool once) {
        auto b = std::make_shared<BuildingModel>();
        b->_type = type;
        b->id = BuildingModel::MakeId(type);
        b->_ambientPlanetType = ambientPlanet;
        b->_ambientBuildType = ambientBuilding;
        b->_onlyOneBuild = once;
        return Register(b);
    };
    row(BuildingType::StarLink, GridType::None, BuildingType::None, true);
    row(BuildingType::SolarCollector, GridType::Star, BuildingType::None, false);
    row(BuildingType::StellarHub, GridType::None, BuildingType::SolarCollector, false);
    // Called after the last row is registered, so that the sorted table covers all three.
    Sort<BuildingModel>();
    auto planet = world->MakePlanet(GridType::Planet, Point(0, 0));
    auto cell = user->GetGridInfo(Point(1, 0));
    // Ties the cell to the planet through its save id, which is how the once-per-planet rule finds
    // the planet's list.
    cell->_planetID = planet->_saveID;
    auto list = world->GetBuildList(Point(1, 0));
    // There is no star and no collector yet, so StarLink, the one row without a neighbour
    // condition, is all that qualifies.
    EXPECT_EQ(list, (std::vector<BuildingType>{BuildingType::StarLink}));
    user->GetGridInfo(Point(2, 0))->_type = GridType::Star;
    user->GetGridInfo(Point(1, 1))->_buildingType = BuildingType::SolarCollector;
    // A second collector on the map; StellarHub must still be listed once, not once per collector.
    user->GetGridInfo(Point(2, 1))->_buildingType = BuildingType::SolarCollector;
    list = world->GetBuildList(Point(1, 0));
    EXPECT_EQ(std::count(list.begin(), list.end(), BuildingType::SolarCollector), 1);
    EXPECT_EQ(std::count(list.begin(), list.end(), BuildingType::StellarHub), 1);
    // Enters StarLink as already built on this planet, without building it; that entry alone must
    // take it off the list.
    planet->_onlyOneBuildList.push_back(BuildingType::StarLink);
    list = world->GetBuildList(Point(1, 0));
    EXPECT_EQ(std::count(list.begin(), list.end(), BuildingType::StarLink), 0);
    EXPECT_TRUE(h.log.Contains("건물 검사!"));
}

TEST_F(UnitsAndPools, UnitPoolReusesInactiveObjects) {
    auto* tmpl = engine::SceneObject::Create("UnitTemplate");
    auto* a = units->Spawn(tmpl, {1, 0, 0});
    auto* b = units->Spawn(tmpl, {2, 0, 0});
    EXPECT_NE(a, b) << "every object active: a new one";
    // Deactivates the pooled objects without destroying them, so a and b stay valid pointers and
    // can be handed out again.
    units->ClearAll();
    EXPECT_FALSE(a->activeSelf());
    // A reused object must come back as if new: moved to the requested position and active again,
    // which the next two checks confirm.
    EXPECT_EQ(units->Spawn(tmpl, {3, 0, 0}), a) << "the first entry is reused";
    EXPECT_EQ(a->transform()->position(), glm::vec3(3, 0, 0));
    EXPECT_TRUE(a->activeSelf());
}

TEST_F(UnitsAndPools, EffectsPlayOnlyOnVisibleCells) {
    auto* effect = engine::SceneObject::Create("EffectTemplate");
    (void)effect;
    ptc->_levelUP = "";
    // SetUp left this cell at type 1, so the effect is asked for on a hidden cell and must stop
    // before anything enters the pool.
    ptc->LevelUP(Point(0, 0));
    EXPECT_TRUE(PtcPoolManager::_pool.empty()) << "a hidden cell plays nothing";
}

TEST_F(UnitsAndPools, MarkersSetAndClearTheMovableFlags) {
    // Made around (0, 0), the ship lands on (0, 1), the first free neighbour; that is why the
    // markers below start from there.
    EXPECT_TRUE(world->FirstMakeUnit(ShipType::Observer, Point(0, 0), 0));
    UnitAt(Point(2, 1), 1);
    // Lifts the fog from the foe's cell. The cell is occupied, so it is marked as something to
    // attack, not as somewhere to move.
    world->SetGridMeshType(Point(2, 1), 2);
    way->ShowFootfall(Point(0, 1), 1, 1);
    ASSERT_TRUE(way->IsShowFootfall());
    EXPECT_TRUE(world->CheckMoveArea(Point(1, 2)));
    EXPECT_TRUE(world->CheckMoveArea(Point(2, 1))) << "a visible foe in range is a target";
    size_t shown = way->_footfallList.size();
    way->ShowFootfall(Point(0, 1), 3, 1);
    EXPECT_EQ(way->_footfallList.size(), shown) << "markers already shown: no change";
    way->RemoveAll();
    EXPECT_FALSE(way->IsShowFootfall());
    // Walks the whole map instead of the two cells checked above, so a flag left behind anywhere
    // is found.
    for (auto& [p, cell] : user->GetGridDataDic()) EXPECT_FALSE(cell->_movableArea) << p;
}

TEST_F(UnitsAndPools, ABuildingGivesItsPlanetExperienceAfterSixTenths) {
    auto b = std::make_shared<BuildingModel>();
    b->_type = BuildingType::StarLink;
    b->id = BuildingModel::MakeId(BuildingType::StarLink);
    b->_addExp = 3;
    Register(b);
    auto planet = world->MakePlanet(GridType::Planet, Point(0, 0));
    planet->_teamID = 0;
    // Well above the 3 points given, so the gain stays a plain addition and the last comparison
    // can expect exactly before + 3.
    planet->_maxExp = 100;
    user->GetGridInfo(Point(1, 0))->_planetID = planet->_saveID;
    int before = planet->_currentExp;
    EXPECT_TRUE(buildings->CreateBuilding(BuildingType::StarLink, Point(1, 0)));
    EXPECT_EQ(user->GetGridInfo(Point(1, 0))->_buildingType, BuildingType::StarLink);
    EXPECT_EQ(planet->_currentExp, before) << "not at once";
    // Five steps of 0.1 make 0.5 s, still short of the 0.6 s delay.
    h.StepWithDelta(0.1f, 5);
    EXPECT_EQ(planet->_currentExp, before);
    // Three more reach 0.8 s. Going clearly past 0.6 keeps the result independent of rounding in
    // the summed steps, and the exact gain of 3 shows that it is given once.
    h.StepWithDelta(0.1f, 3);
    EXPECT_EQ(planet->_currentExp, before + 3);
    EXPECT_FALSE(buildings->CreateBuilding(BuildingType::StarLink, Point(4, 4))) << "no planet for the cell";
}

}  // namespace
}  // namespace gametest
