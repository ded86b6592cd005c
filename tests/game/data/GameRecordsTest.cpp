// The records of a game in progress: cells, sides, the game, discovery, learned
// techs, scores and the change events.
#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

using namespace gametest;

// Exercises the records of a running game through the shared fixture. NewGame sets up the sides,
// Side(n) returns one of them, and changes go in through the game object, which updates the side
// and then shows up in listeners, in the collected scores and in the log. Cells and sides are also
// built on their own where no game is needed. Team 0 is the player, whose planets feed the income
// values, and the higher team ids are opponents.
class GameRecords : public GameFixture {};

TEST_F(GameRecords, NewCellIsOwnerlessAndOffTheMesh) {
    GridData cell(Point(2, 3));
    // Without an index the cell counts as off the mesh. The -1 in _teamID means no owner, because
    // 0 is a real team, the player's.
    EXPECT_EQ(cell._index, GridData::kOffMapIndex);
    EXPECT_EQ(cell._teamID, -1);
    EXPECT_EQ(cell._angle, -1);
    EXPECT_EQ(cell._planetID, 0);
    EXPECT_EQ(GridData(Point(2, 3), 40)._index, 40);
    // A saved record is read into a blank one, whose members all start at zero.
    GridData blank;
    EXPECT_EQ(blank._teamID, 0);
    EXPECT_EQ(blank._angle, 0);
}

TEST_F(GameRecords, ObjectsAreAddedOnceAndFollowExploration) {
    GridData cell(Point(0, 0));
    cell._explorationType = GridData::kUnexplored;
    auto* building = engine::SceneObject::Create("building");
    auto* other = engine::SceneObject::Create("other");
    building->SetActive(false);
    cell.AddObject(building, false);
    EXPECT_FALSE(building->activeSelf());  // unexplored cells keep their objects hidden
    // The repeated call must not act on its second argument either: _oUpBuilding stays empty
    // although true is passed this time.
    cell.AddObject(building, true);        // already there: ignored entirely
    EXPECT_EQ(cell._objList.size(), 1u);
    EXPECT_FALSE(cell._oUpBuilding);
    cell.AddObject(other, true);
    EXPECT_FALSE(other->activeSelf()) << "an active object put on a hidden cell goes under the fog";
    EXPECT_EQ(cell._oUpBuilding.get(), other);
    // Any change of exploration state reaches the objects already listed, so the building that was
    // added inactive becomes visible here.
    cell.SetExplorationType(2);
    EXPECT_TRUE(building->activeSelf());
    cell.SetExplorationType(GridData::kUnexplored);
    EXPECT_FALSE(other->activeSelf());
    // Both objects are held by reference before removal, since afterwards the cell no longer lists
    // them and the test still has to see which one survived.
    engine::Ref<engine::SceneObject> removed(other), kept(building);
    cell.RemoveObject(other, true);
    cell.RemoveObject(building, false);
    EXPECT_TRUE(cell._objList.empty());
    // The flag passed to RemoveObject decides whether the object is destroyed. Its effect is
    // checked after a step has run: other, removed with true, is gone, while building, removed
    // with false, lives on.
    h.Step();
    EXPECT_FALSE(removed);
    EXPECT_TRUE(kept);
}

TEST_F(GameRecords, CellKinds) {
    GridData cell(Point(0, 0));
    for (GridType t : {GridType::Planet, GridType::PlanetWarden, GridType::PlanetGas, GridType::PlenetRing,
                       GridType::Star}) {
        cell._type = t;
        EXPECT_TRUE(cell.CheckInPlanet());
        EXPECT_FALSE(cell.CheckInEnvironment());
    }
    for (GridType t : {GridType::Asteroid, GridType::Gas, GridType::Comet, GridType::Ice}) {
        cell._type = t;
        EXPECT_FALSE(cell.CheckInPlanet());
        EXPECT_TRUE(cell.CheckInEnvironment());
    }
    // A black hole belongs to neither group, so the two checks are not opposites and one can't be
    // replaced by negating the other.
    cell._type = GridType::BlackHole;
    EXPECT_FALSE(cell.CheckInPlanet() || cell.CheckInEnvironment());
}

TEST_F(GameRecords, HarvesterSites) {
    NewGame();
    Map(2);
    auto cell = user->GetGridInfo(Point(0, 0));
    GridType site;
    BuildingType building;
    EXPECT_FALSE(cell->CheckInHouse1(site));
    // The out parameter is written on failure too, so callers find None there and not a leftover
    // value.
    EXPECT_EQ(site, GridType::None);
    Cell(Point(1, 0), GridType::PlenetRing);  // neighbour 5
    // Neighbours are tried in SearchArea order. Star at index 1 therefore wins over PlenetRing at
    // index 5, although the ring was placed first.
    Cell(Point(-1, 1), GridType::Star);       // neighbour 1, met first
    EXPECT_TRUE(cell->CheckInHouse1(site));
    EXPECT_EQ(site, GridType::Star);
    // The cell's own type comes before its neighbours: Ice is reported while the Star next door is
    // still there.
    cell->_type = GridType::Ice;
    EXPECT_TRUE(cell->CheckInHouse1(site));
    EXPECT_EQ(site, GridType::Ice);

    EXPECT_FALSE(cell->CheckInHouse2(building));
    // The refinery sits at neighbour 4 and is passed over. The SolarCollector placed next, at
    // neighbour 2, is what makes the check succeed.
    user->GetGridInfo(Point(0, -1))->_buildingType = BuildingType::GasRefinery;  // not first tier
    EXPECT_FALSE(cell->CheckInHouse2(building));
    user->GetGridInfo(Point(-1, 0))->_buildingType = BuildingType::SolarCollector;
    EXPECT_TRUE(cell->CheckInHouse2(building));
    EXPECT_EQ(building, BuildingType::SolarCollector);

    // An empty cell passes with None, so the returned flag and not the building tells whether the
    // site is usable. After the GasExtractor below, the building is None as well, but the result
    // is false.
    EXPECT_TRUE(cell->CheckInHouse3(building));
    EXPECT_EQ(building, BuildingType::None);
    cell->_buildingType = BuildingType::StellarHub;
    EXPECT_TRUE(cell->CheckInHouse3(building));
    EXPECT_EQ(building, BuildingType::StellarHub);
    cell->_buildingType = BuildingType::GasExtractor;
    EXPECT_FALSE(cell->CheckInHouse3(building));
    EXPECT_EQ(building, BuildingType::None);
}

TEST_F(GameRecords, DiscoveryScoresOncePerTeam) {
    GridData cell(Point(4, -1));
    cell.AddFoundTeam(1);
    cell.AddFoundTeam(0);
    // Team 1 is already listed, so this call adds neither an entry nor a score. Two scores of 2
    // remain, one for each team, in the order of discovery.
    cell.AddFoundTeam(1);
    EXPECT_EQ(cell._foundTeams, (std::vector<int32_t>{1, 0}));
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0]._teamID, 1);
    EXPECT_EQ(scores[0]._type, ScoreType::Exploration);
    EXPECT_EQ(scores[0]._score, 2);
    EXPECT_EQ(scores[0]._grid, Point(4, -1));
}

TEST_F(GameRecords, SidesByNation) {
    // Team 0 starts without ship designs but with the full list of 30 techs still to learn.
    UserState player(TeamType::None, 0);
    EXPECT_EQ(player._name, "Player");
    EXPECT_TRUE(player._equipUnit.empty());
    EXPECT_EQ(player._pendingSkills.size(), 30u);

    UserState nakar(TeamType::Nakar, 1);
    EXPECT_EQ(nakar._name, "Nakar");
    EXPECT_EQ(nakar._equipUnit.size(), 9u);
    EXPECT_EQ(nakar._equipUnit.Keys().front(), ShipType::Fighter);
    EXPECT_EQ(nakar._equipUnit.Keys().back(), ShipType::Warden);
    int warden = nakar._equipUnit[ShipType::Warden];
    // The Warden number is drawn at random, so only its range can be checked: 2 to 4 for Nakar, 5
    // to 7 for Mir and 8 to 10 for Union.
    EXPECT_GE(warden, 2);
    EXPECT_LE(warden, 4);
    EXPECT_EQ(nakar._equipUnit[ShipType::Observer], 1);

    // Each pass builds new sides and so draws again; thirty passes make a value outside the range
    // likely to show up.
    for (int i = 0; i < 30; ++i) {
        int mir = UserState(TeamType::Mir, 2)._equipUnit[ShipType::Warden];
        int unionWarden = UserState(TeamType::Union, 2)._equipUnit[ShipType::Warden];
        EXPECT_TRUE(mir >= 5 && mir <= 7) << mir;
        EXPECT_TRUE(unionWarden >= 8 && unionWarden <= 10) << unionWarden;
    }

    CosmicForce force(TeamType::Union);
    force._cruiser2 = 3;
    force._warden = 9;
    // Given a force, the side takes its numbers from there instead of drawing them: 9 Wardens,
    // exactly as set.
    UserState chapterSide(force, 2);
    EXPECT_EQ(chapterSide._name, "Union");
    EXPECT_EQ(chapterSide._equipUnit[ShipType::Cruiser2], 3);
    EXPECT_EQ(chapterSide._equipUnit[ShipType::Warden], 9);
    // Team 0 ignores the force and stays without designs, just like the player built from a
    // nation.
    UserState chapterPlayer(force, 0);
    EXPECT_TRUE(chapterPlayer._equipUnit.empty());

    auto guest = UserState::Guest();
    EXPECT_EQ(guest->_name.substr(0, 6), "Guest_");
    // Six characters of "Guest_" are followed by eight more. Those vary, so only the length is
    // checked.
    EXPECT_EQ(guest->_name.size(), 14u);
    EXPECT_EQ(guest->_equipUnit.size(), 8u);
    EXPECT_FALSE(guest->_equipUnit.contains(ShipType::Warden));
}

TEST_F(GameRecords, PendingTechsInTheirFixedOrder) {
    UserState side(TeamType::None, 0);
    const auto& p = side._pendingSkills;
    // The list holds five families of six techs, so a family starts at a multiple of 6: Ice, the
    // third one, at 2 * 6 = 12. Inserting a tech would shift all later positions.
    EXPECT_EQ(p[0], TechType::Comet_0);
    EXPECT_EQ(p[5], TechType::Comet_3);
    EXPECT_EQ(p[6], TechType::Gas_0);
    EXPECT_EQ(p[12], TechType::Ice_0);
    EXPECT_EQ(p[18], TechType::Rock_0);
    EXPECT_EQ(p[24], TechType::Star_0);
    EXPECT_EQ(p[29], TechType::Star_3);
}

TEST_F(GameRecords, LearningScoresOnceAndClearsThePendingEntry) {
    auto game = NewGame();
    auto side = Side(1);
    int events = 0;
    game->_onTechChange += QXPackage::QXListener<int32_t, TechType>(this, [&](int32_t team, TechType tech) {
        EXPECT_EQ(team, 1);
        EXPECT_EQ(tech, TechType::Gas_a1);
        ++events;
    });
    game->AddTech(TechType::Gas_a1, 1);
    EXPECT_TRUE(side->IsLearned(TechType::Gas_a1));
    EXPECT_TRUE(h.log.Contains("AddTech : Gas_a1, 1"));
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0]._type, ScoreType::Econmy);
    EXPECT_EQ(scores[0]._score, 3);
    EXPECT_EQ(scores[0]._grid, Point::zero);

    // Puts the list into a state that normal learning leaves behind: a tech both pending and
    // learned. LearnedTech must still clear the pending entry, yet add no second score, event or
    // learned entry.
    side->_pendingSkills.push_back(TechType::Gas_a1);  // the same tech again, already learned
    side->LearnedTech(TechType::Gas_a1);
    EXPECT_EQ(scores.size(), 1u);
    EXPECT_EQ(std::count(side->_pendingSkills.begin(), side->_pendingSkills.end(), TechType::Gas_a1), 0);
    EXPECT_EQ(side->_learnedTech.size(), 1u);
    EXPECT_EQ(events, 1);
    // None counts as learned without being stored; _learnedTech holds just the one tech.
    EXPECT_TRUE(side->IsLearned(TechType::None));
}

TEST_F(GameRecords, ScoresAddUpByKind) {
    UserState side(TeamType::None, 0);
    side.UpdateScore(PlayerScores(0, ScoreType::Econmy, Point::zero, 5));
    side.UpdateScore(PlayerScores(0, ScoreType::Combat, Point::zero, 7));
    side.UpdateScore(PlayerScores(0, ScoreType::Exploration, Point::zero, 11));
    // A score without a kind is dropped entirely. The total is 5 + 7 + 11 = 23, not 123.
    side.UpdateScore(PlayerScores(0, ScoreType::None, Point::zero, 100));
    EXPECT_EQ(side._economyScore, 5);
    EXPECT_EQ(side._combatScore, 7);
    EXPECT_EQ(side._explorationScore, 11);
    EXPECT_EQ(side._score.Value(), 23);
}

TEST_F(GameRecords, PlanetsChangeIncomeAndUnitCap) {
    auto game = NewGame(2);
    int incomeChanges = 0;
    game->_addStar += QXPackage::QXListener<int32_t>(this, [&](int32_t) { ++incomeChanges; });
    incomeChanges = 0;  // the listener is called once when added
    int planetEvents = 0;
    game->_onPlanetChange +=
        QXPackage::QXListener<int32_t, PlanetData*>(this, [&](int32_t, PlanetData*) { ++planetEvents; });

    auto planet = std::make_shared<PlanetData>(GridType::Planet, 0, Point(1, 1), 0);
    planet->_maxUnit = 4;
    game->AddPlanet(planet, 2);
    // The planet raises the cap of team 2 only. Income values belong to the player, so an
    // opponent's planet leaves them and their listener alone.
    EXPECT_EQ(Side(2)->_maxUnit.Value(), 4);
    EXPECT_EQ(game->_addStar.Value(), 0);
    EXPECT_EQ(incomeChanges, 0);

    auto home = std::make_shared<PlanetData>(GridType::PlanetWarden, 1, Point(0, 0), 0);
    home->_resourcePerTurn = 20;
    home->_advResourcePerTurn = 3;
    home->_maxUnit = 6;
    game->AddPlanet(home, 0);
    EXPECT_EQ(game->_addStar.Value(), 20);
    EXPECT_EQ(game->_addGas.Value(), 3);
    EXPECT_EQ(Side(0)->_maxUnit.Value(), 6);
    // One notice arrives for the change from 0 to 20. Setting the same value again stays silent,
    // which the recalculation below relies on.
    EXPECT_EQ(incomeChanges, 1);
    game->UpdateResourcePerTurn();  // unchanged: no notice
    EXPECT_EQ(incomeChanges, 1);
    game->RemovePlanet(home, 0);
    EXPECT_EQ(game->_addStar.Value(), 0);
    EXPECT_EQ(Side(0)->_maxUnit.Value(), 0);
    // Two planets added and one removed. Unlike _addStar, this event does not call a listener when
    // it is added, so the counter needs no reset.
    EXPECT_EQ(planetEvents, 3);
}

TEST_F(GameRecords, UnknownTeamOnlyLogs) {
    auto game = NewGame(1);
    int events = 0;
    game->_onPlanetChange +=
        QXPackage::QXListener<int32_t, PlanetData*>(this, [&](int32_t, PlanetData*) { ++events; });
    auto planet = std::make_shared<PlanetData>(GridType::Planet, 0, Point(1, 1), 0);
    // NewGame(1) has teams 0 and 1 only. An id beyond them or below zero must be turned away
    // before it is used as an index.
    game->AddPlanet(planet, 5);
    game->AddTech(TechType::Rock_0, -1);
    game->AddSpaceUnit(nullptr, 3);
    EXPECT_EQ(events, 0);
    // The Korean text says that there is a problem with the team id, followed by the id that was
    // passed.
    EXPECT_TRUE(h.log.Contains("팀아이디가 문제가 있음 : 5"));
    EXPECT_TRUE(h.log.Contains("팀아이디가 문제가 있음 : -1"));
    EXPECT_TRUE(h.log.Contains("팀아이디가 문제가 있음 : 3"));
}

TEST_F(GameRecords, UnitsJoinAndLeaveTheirSide) {
    auto game = NewGame(1);
    std::vector<std::pair<int, GridMover*>> events;
    game->_onUnitChange += QXPackage::QXListener<int32_t, GridMover*>(this, [&](int32_t t, GridMover* u) {
        events.push_back({t, u});
    });
    auto* unit = engine::SceneObject::Create("ship")->AddComponent<GridMover>();
    game->AddSpaceUnit(unit, 1);
    EXPECT_EQ(Side(1)->GetUnitCount(), 1);
    Side(1)->_maxUnit.SetValue(1);
    // A side is full as soon as its count reaches the cap: 1 unit of 1 leaves no room, and 0 of 1
    // does.
    EXPECT_FALSE(Side(1)->CheckCapacity());
    game->RemoveSpaceUnit(unit, 1);
    EXPECT_EQ(Side(1)->GetUnitCount(), 0);
    EXPECT_TRUE(Side(1)->CheckCapacity());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], std::make_pair(1, unit));
}

TEST_F(GameRecords, TurnCounts) {
    HexaPlayData game("stage");
    EXPECT_EQ(game._gameID, "stage");
    EXPECT_EQ(game._turn.Value(), 0);
    game.AddTurn();
    game.AddTurn();
    EXPECT_EQ(game._turn.Value(), 2);
}

TEST_F(GameRecords, CellLookupsCreateOffMapRecordsPerGameMode) {
    auto cell = user->GetGridInfo(Point(8, 8));
    EXPECT_EQ(cell->_index, GridData::kOffMapIndex);
    EXPECT_EQ(cell->_teamID, -1);
    // The first lookup stores the record it creates, so a second one returns the same pointer.
    // Looking a cell up is therefore not free of side effects: it adds an entry to the map of the
    // current mode.
    EXPECT_EQ(user->GetGridInfo(Point(8, 8)), cell);
    EXPECT_TRUE(user->_pointInfo.contains(Point(8, 8)));
    EXPECT_FALSE(user->_stagePointInfo.contains(Point(8, 8)));
    EXPECT_NE(user->GetGridInfo(Point(8, 8), 1), cell);
    EXPECT_EQ(user->GetGridInfo(Point(8, 8), 2),
              user->GetGridInfo(Point(8, 8), 1));  // any other mode is the stage
    GameController::_gameMode = 1;
    // Without an explicit mode the lookup follows GameController::_gameMode, so the same call now
    // reaches the stage record.
    EXPECT_EQ(user->GetGridInfo(Point(8, 8)), user->GetGridInfo(Point(8, 8), 1));
    EXPECT_EQ(user->GetPlanetData(4), nullptr);
    EXPECT_EQ(user->GetSpaceShipData(4), nullptr);
}

TEST_F(GameRecords, OpponentDesignNumbers) {
    NewGame(1);
    Side(1)->_equipUnit[ShipType::Patrol] = 3;
    EXPECT_EQ(user->GetEquippedEnemyShip(ShipType::Patrol, 1, 0), 3);
    // 1 is the fallback when no design number can be found: for the player, for a team that does
    // not exist and, further down, for a design that was erased.
    EXPECT_EQ(user->GetEquippedEnemyShip(ShipType::Patrol, 0, 0), 1);
    EXPECT_EQ(user->GetEquippedEnemyShip(ShipType::Patrol, 5, 0), 1);
    Side(1)->_equipUnit.erase(ShipType::Patrol);
    EXPECT_EQ(user->GetEquippedEnemyShip(ShipType::Patrol, 1, 0), 1);
    // The side has no units yet, so it can produce exactly when its cap is above zero.
    EXPECT_TRUE(user->CanProduceUnit(1, 0) == (Side(1)->_maxUnit.Value() > 0));
    EXPECT_FALSE(user->CanProduceUnit(4, 0));
}
