// Map records of a game in progress: cells, units and planets per game mode with
// ids from 1, a new world, the design snapshot, re-tiling after a passage tech,
// and the nearest-target searches of the opponents' units.
#include <gtest/gtest.h>

#include "tests/game/SavingFixture.h"

using namespace gametest;

namespace {

// Fixture with a fresh user before each test. Its helpers place bare units and planets, so a test
// decides which lists and cells refer to them.
class MapRecords : public SavingFixture {
protected:
    void SetUp() override {
        SavingFixture::SetUp();
        FreshUser();
    }
    // The unit gets a team and a position but joins no side's list and no cell; tests that need
    // those links set them themselves.
    GridMover* Mover(int team, Point at) {
        auto* m = engine::SceneObject::Create("unit")->AddComponent<GridMover>();
        m->_teamID = team;
        m->_currentGrid = at;
        return m;
    }
    // Adds the planet under the current game mode, which gives it its id. The owner is written to
    // the planet and to its cell, because the searches also look at the cell.
    std::shared_ptr<PlanetData> Planet(Point at, int team, GridType type = GridType::Planet) {
        auto planet = std::make_shared<PlanetData>(type, 0, at, 0);
        planet->_teamID = team;
        user->AddPlanetData(planet, GameController::_gameMode);
        Cell(at, type, team);
        return planet;
    }
};

TEST_F(MapRecords, IdsAreCountedPerModeFromOne) {
    // Values other than 0 make it visible if resetting or counting in mode 1 touched the story's
    // counters.
    user->_unitID = 7;
    user->_planetID = 3;
    user->InitGridInfo(1);
    auto unit = user->CreateSpaceShipData(ShipType::Fighter, 0, 1);
    EXPECT_EQ(unit->_saveID, 1);
    EXPECT_EQ(user->CreateSpaceShipData(ShipType::Patrol, 1, 1)->_saveID, 2);
    EXPECT_EQ(user->GetSpaceShipData(1, 1), unit);
    EXPECT_EQ(user->GetSpaceShipData(1, 0), nullptr);
    EXPECT_EQ(user->_unitID, 7) << "the story counters are the story's";
    EXPECT_EQ(user->_planetID, 3);

    auto p = std::make_shared<PlanetData>(GridType::Planet, 0, Point(1, 1), 0);
    EXPECT_EQ(user->AddPlanetData(p, 1), 1);
    // Adding the same planet again is not recognised as a duplicate: it gets a second id, and both
    // ids lead to the same object.
    EXPECT_EQ(user->AddPlanetData(p, 1), 2);
    EXPECT_EQ(user->GetPlanetData(2, 1), p);
    EXPECT_EQ(user->GetPlanetData(5, 1), nullptr);
    GridData cell(Point(1, 1), 10);
    EXPECT_EQ(user->GetPlanetData(cell, 1), nullptr) << "planet id 0 names none";
    cell._planetID = 1;
    EXPECT_EQ(user->GetPlanetData(cell, 1), p);
}

// Both modes get a cell and a unit first, so that clearing mode 0 can be told apart from clearing
// everything.
TEST_F(MapRecords, ANewWorldClearsItsModeOnly) {
    user->CreateSpaceShipData(ShipType::Fighter, 0, 0);
    user->GetGridInfo(Point(1, 1), 0);
    user->GetGridInfo(Point(1, 1), 1);
    user->CreateSpaceShipData(ShipType::Fighter, 0, 1);
    // The Warden lists are static members of GameController and outlive a world, so InitGridInfo
    // has to empty them too.
    GameController::_myWarden.emplace_back(Mover(0, Point(0, 0)));
    GameController::_enemyWarden.emplace_back(Mover(1, Point(0, 0)));

    user->InitGridInfo(0);
    EXPECT_TRUE(user->_pointInfo.empty());
    EXPECT_TRUE(user->_unitGridDic.empty());
    EXPECT_EQ(user->_unitID, 0);
    EXPECT_TRUE(GameController::_myWarden.empty());
    EXPECT_TRUE(GameController::_enemyWarden.empty());
    EXPECT_EQ(user->_stagePointInfo.size(), 1u);
    EXPECT_EQ(user->_unitStageID, 1);

    user->_writeStroy = user->_writeStage = true;
    // Argument 0 clears the story's write flag and leaves the stage's alone; the later call with 3
    // clears the stage's.
    user->UserdataClear(0);
    EXPECT_FALSE(user->_writeStroy);
    EXPECT_TRUE(user->_writeStage);
    user->UserdataClear(3);
    EXPECT_FALSE(user->_writeStage);

    GameController::_gameMode = 1;
    // NewPlayData follows the current game mode: in mode 1 the new game goes into _playStageData
    // and the story's game stays in place.
    auto game = user->NewPlayData("stage_04");
    EXPECT_EQ(user->_playStageData, game);
    EXPECT_EQ(user->_playData->_gameID, "story");
}

TEST_F(MapRecords, CellLookupMakesAndKeepsTheRecord) {
    // Looking up a point without a record creates one, with no owner and the off-map index. A mere
    // search can therefore make the cell dictionary grow, so having a record does not prove that a
    // point is on the map.
    auto cell = user->GetGridInfo(Point(40, -3));
    EXPECT_EQ(cell->_teamID, -1);
    EXPECT_EQ(cell->_index, GridData::kOffMapIndex);
    EXPECT_EQ(user->GetGridInfo(Point(40, -3)), cell);
    EXPECT_NE(user->GetGridInfo(Point(40, -3), 1), cell) << "each mode has its own cells";

    auto made = std::make_shared<GridData>(Point(2, 2), 9);
    // This overload stores the very object it is given, so later changes through made would show
    // in the map.
    user->SetGridInfo(Point(2, 2), made);
    EXPECT_EQ(user->GetGridInfo(Point(2, 2)), made);
    user->SetGridInfo(Point(2, 2), 12, 0);
    EXPECT_EQ(user->GetGridInfo(Point(2, 2))->_index, 12);
}

TEST_F(MapRecords, FlagshipPlanetsTakeTheirOwnersWardenDesign) {
    Ship(ShipType::Warden, 3, 1, 1, 1);
    ASSERT_TRUE(user->BuyShip(ShipType::Warden, 3));
    user->EquippedSpaceship(ShipType::Warden, 3);
    // The cells below must have their owners before the planets are made, since CreatePlanetData
    // gets just a type and a point and has to learn the owner from the cell.
    NewGame(2);
    Side(2)->_equipUnit[ShipType::Warden] = 2;
    Side(1)->_equipUnit.clear();
    Cell(Point(0, 0), GridType::PlanetWarden, 0);
    Cell(Point(5, 5), GridType::PlanetWarden, 2);
    Cell(Point(9, 9), GridType::PlanetWarden, 1);

    auto mine = user->CreatePlanetData(GridType::PlanetWarden, Point(0, 0));
    auto theirs = user->CreatePlanetData(GridType::PlanetWarden, Point(5, 5));
    auto unset = user->CreatePlanetData(GridType::PlanetWarden, Point(9, 9));
    auto plain = user->CreatePlanetData(GridType::Planet, Point(3, 3));
    // The player's number comes from the equipped design, 3. Team 2's comes from its own
    // _equipUnit, team 1 has no entry and falls back to 1, and a plain planet gets 0.
    EXPECT_EQ(mine->_typeNo, 3);
    EXPECT_EQ(theirs->_typeNo, 2);
    EXPECT_EQ(unset->_typeNo, 1);
    EXPECT_EQ(plain->_typeNo, 0);
    EXPECT_EQ(mine->_saveID, 1);
    EXPECT_EQ(plain->_saveID, 4);
    EXPECT_EQ(user->GetPlanetData(4), plain);
}

TEST_F(MapRecords, SnapshotOfTheHangarServesTheGameItWasTakenFor) {
    Ship(ShipType::Fighter, 2, 1, 1, 1);
    user->BuyShip(ShipType::Fighter, 2);
    GameController::_gameMode = 1;
    // Records the equipped designs for the current mode. Later changes in the hangar must not
    // reach a game that is already running.
    user->SettingEquipment();
    EXPECT_EQ(user->_equipmentStage.Keys(),
              (std::vector<ShipType>{ShipType::Cruiser, ShipType::Cruiser2, ShipType::Fighter,
                                     ShipType::Fighter2, ShipType::Patrol, ShipType::Patrol2,
                                     ShipType::Observer, ShipType::WardenKiller, ShipType::Warden}));
    user->EquippedSpaceship(ShipType::Fighter, 2);  // the hangar changes after the game was made
    // The list still names ship_Fighter_1 although design 2 is equipped by now. It has eight
    // entries for nine keys because the Warden is left out.
    EXPECT_EQ(user->GetEquippedShipList(),
              (std::vector<std::string>{"ship_Observer_1", "ship_Fighter_1", "ship_Patrol_1",
                                        "ship_Cruiser_1", "ship_Fighter2_1", "ship_Patrol2_1",
                                        "ship_Cruiser2_1", "ship_WardenKiller_1"}));
    EXPECT_TRUE(user->_equipmentStroy.empty());
    EXPECT_EQ(user->GetEquipment(ShipType::Warden), user->GetSpaceship(ShipType::Warden, 1));
    // Switching the mode switches the snapshot. The story's was not taken, so the same request
    // finds nothing.
    GameController::_gameMode = 0;
    EXPECT_EQ(user->GetEquipment(ShipType::Warden), nullptr);
}

TEST_F(MapRecords, RetilingOpensOnlyBlockedCellsThePlayerCanNowEnter) {
    NewGame(1);
    struct Case {
        Point at;
        GridType type;
        int state, after;
    };
    const std::vector<Case> cases = {
        {Point(0, 0), GridType::Gas, 63, 2},   // blocked gas, now passable
        {Point(1, 0), GridType::Gas, 30, 14},  // a blocked tile 14 stored as 30
        {Point(2, 0), GridType::Gas, 1, 1},    // hidden stays hidden
        {Point(3, 0), GridType::Gas, 12, 12},  // already passable
        {Point(4, 0), GridType::Ice, 63, 63},  // ice still needs Ice_a2
        {Point(5, 0), GridType::BlackHole, 40, 40},
    };
    // Stores the state before the tech is learned, so the blocked tiles are already there when
    // UpdateGridInfo runs. A blocked tile is the open one plus 16, hence 30 - 16 = 14.
    for (const Case& c : cases) Cell(c.at, c.type, -1)->_explorationType = c.state;
    Learn(0, TechType::Gas_a2);
    user->UpdateGridInfo(0);
    for (const Case& c : cases)
        EXPECT_EQ(user->GetGridInfo(c.at)->_explorationType, c.after) << c.at.ToString();
}

TEST_F(MapRecords, OpponentsLookForPlayerOrNeutralPlanetsAndThePlayerForAnyOther) {
    NewGame(2);
    auto neutral = Planet(Point(4, 0), -1);
    auto other = Planet(Point(1, 0), 2);
    auto players = Planet(Point(6, 0), 0);
    // At distance 1 this is nearer to the opponent than the neutral planet at 4, yet it is not
    // chosen: a player's flagship planet is no target here.
    auto warden = Planet(Point(0, 1), 0, GridType::PlanetWarden);
    Point found;
    GridMover* opponent = Mover(1, Point(0, 0));
    ASSERT_TRUE(user->GetGridOtherPlanet(*opponent, found));
    EXPECT_EQ(found, neutral->_grid) << "the other opponent's nearer planet is not a target";
    GridMover* player = Mover(0, Point(0, 0));
    ASSERT_TRUE(user->GetGridOtherPlanet(*player, found));
    EXPECT_EQ(found, other->_grid);

    // A guarded planet or one being taken by the mover's side is left alone.
    user->GetGridInfo(neutral->_grid)->_safeguardUnit = Mover(0, neutral->_grid);
    ASSERT_TRUE(user->GetGridOtherPlanet(*opponent, found));
    EXPECT_EQ(found, players->_grid);
    user->GetGridInfo(players->_grid)->_conquerUnit = Mover(1, players->_grid);
    EXPECT_FALSE(user->GetGridOtherPlanet(*opponent, found));
    // A failed search overwrites the old result (6, 0), so callers must check the return value
    // before using the point.
    EXPECT_EQ(found, Point(0, 0));
    user->GetGridInfo(players->_grid)->_conquerUnit = Mover(2, players->_grid);
    EXPECT_TRUE(user->GetGridOtherPlanet(*opponent, found)) << "another side's conquest does not stop it";
    (void)warden;
}

// (2, 1) and (1, 2) both have the squared distance 4 + 1 = 5. The first one met stays, so a later
// planet has to be strictly nearer to replace it.
TEST_F(MapRecords, DistanceTiesKeepTheFirstAndTheMoversOwnCellGivesWay) {
    NewGame(1);
    auto first = Planet(Point(2, 1), -1);
    Planet(Point(1, 2), -1);  // the same distance, met later
    Point found;
    GridMover* player = Mover(0, Point(0, 0));
    ASSERT_TRUE(user->GetGridOtherPlanet(*player, found));
    EXPECT_EQ(found, first->_grid);

    // The earlier planets would be nearer to (3, 3) than (9, 9) is, so they have to go before the
    // second half.
    user->GetPlanetDataDic(0).clear();
    Planet(Point(3, 3), -1);  // the mover's own cell
    auto far = Planet(Point(9, 9), -1);
    player->_currentGrid = Point(3, 3);
    ASSERT_TRUE(user->GetGridOtherPlanet(*player, found));
    EXPECT_EQ(found, far->_grid);
}

// Three nearer planets are each ruled out for a different reason, which leaves the farthest one,
// at distance 6.
TEST_F(MapRecords, DefenceLooksForItsSidesFreePlanets) {
    NewGame(1);
    auto guarded = Planet(Point(1, 0), 1);
    auto defended = Planet(Point(2, 0), 1);
    auto lost = Planet(Point(3, 0), 1);
    auto open = Planet(Point(6, 0), 1);
    // The defence search goes through the side's own list, which the Planet helper does not fill.
    for (auto& p : {guarded, defended, lost, open}) Side(1)->_ownedPlanets.push_back(p);
    user->GetGridInfo(guarded->_grid)->_safeguardUnit = Mover(1, guarded->_grid);
    // Marks the design itself as defensive. The search gets there from the cell's unit through
    // _shipID to the record and on to the design, so each of those links has to be set.
    ShipModel::GetShip(ShipType::Observer, 1)->_shipActionType = ShipActionType::Defense;
    auto* observer = Mover(1, defended->_grid);
    auto record = user->CreateSpaceShipData(ShipType::Observer, 1, 0);
    observer->_shipID = record->_saveID;
    user->GetGridInfo(defended->_grid)->_unitInfo = observer;
    // Just the cell changes hands; the planet and the side's list still say team 1. The search
    // must therefore ask the cell who holds it.
    user->GetGridInfo(lost->_grid)->_teamID = 0;
    Point found;
    ASSERT_TRUE(user->GetGridMyPlanet(*Mover(1, Point(0, 0)), found));
    EXPECT_EQ(found, open->_grid);
}

TEST_F(MapRecords, UnitsAreSoughtAmongThePlayersLivingUnits) {
    NewGame(1);
    GridMover* dead = Mover(0, Point(1, 0));
    dead->_isAlive = false;
    GridMover* alive = Mover(0, Point(5, 0));
    // The dead unit comes first and is nearer, 1 against 5, so it would win if _isAlive were not
    // checked.
    Side(0)->_unitList = {engine::Ref<GridMover>(dead), engine::Ref<GridMover>(alive)};
    Point found;
    ASSERT_TRUE(user->GetGridOtherUnit(*Mover(1, Point(0, 0)), found));
    EXPECT_EQ(found, Point(5, 0));
    GridMover* first = nullptr;
    EXPECT_TRUE(user->CheckFirstShip(first, 0));
    EXPECT_EQ(first, alive);
    alive->_isAlive = false;
    // With no living unit left, the out pointer is set to null and does not keep the unit found
    // before.
    EXPECT_FALSE(user->CheckFirstShip(first, 0));
    EXPECT_EQ(first, nullptr);
}

TEST_F(MapRecords, FarCellsFromADamagedSaveDoNotOverflowTheDistance) {
    NewGame(1);
    // The difference on each axis is 4000000000, beyond a 32-bit int, and its square of 1.6e19 is
    // beyond a signed 64-bit integer too. The distance needs a type with a wider range.
    Planet(Point(2000000000, -2000000000), -1);
    Point found;
    EXPECT_TRUE(user->GetGridOtherPlanet(*Mover(0, Point(-2000000000, 2000000000)), found));
}

}  // namespace
