// The opponents' slots. Moves: exploration units first, then by task, the
// flagship last; each unit holds the slot until its action ends or 7 s pass; a
// combat action without a target ends the unit's action so the next one starts
// at once; the slot always ends with one "NEXT". Build orders: every step tried
// once, a failed required step ends the build work, ship counts, and nothing is
// paid for what cannot be placed.
#include <gtest/gtest.h>

#include <regex>

#include "engine/core/Time.h"

#include "tests/game/CombatFixture.h"

using namespace gametest;

class Opponent : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        ShipModel::GetShip(ShipType::Fighter, 1)->_shipActionType = ShipActionType::Combat;
        ShipModel::GetShip(ShipType::Observer, 1)->_shipActionType = ShipActionType::Exploration;
        ShipModel::GetShip(ShipType::Patrol, 1)->_shipActionType = ShipActionType::Defense;
        ShipModel::GetShip(ShipType::Cruiser, 1)->_shipActionType = ShipActionType::Support;
        orders = std::make_shared<BuildOrderManager>();
        orders->_aiBuilds.push_back({});
        orders->Register();
        controller->_turnOrder = 1;
    }

    // The unit ids in the order the move slot started them.
    std::vector<int> StartOrder() {
        std::vector<int> ids;
        std::regex line(R"(유닛 시작\[\d+\] : \[\w+\]\((\d+)\))");
        for (const auto& l : h.log.Lines()) {
            std::smatch m;
            if (std::regex_search(l.text, m, line)) ids.push_back(std::stoi(m[1]));
        }
        return ids;
    }

    BuildDetail Step(ComCategory c, CommandType t, int amount = 1, bool required = false) {
        BuildDetail d(c, t);
        d._amount = amount;
        d._isRequired = required;
        return d;
    }

    void RunBuildSlot() {
        GameController::AIBuilding();
        ASSERT_TRUE(StepUntil([&] { return Events("NEXT") > 0; }, 5));
    }

    std::shared_ptr<BuildOrderManager> orders;
};

TEST_F(Opponent, MoveOrderExplorationFirstThenByTaskFlagshipLast) {
    // No ship orders authored: every unit falls back to the combat action, which
    // finds no player flagship and ends the unit's action at once.
    GridMover* a = Unit(ShipType::Fighter, 1, {-4, 0});   // Combat
    GridMover* b = Unit(ShipType::Observer, 1, {-3, 2});  // Exploration
    GridMover* c = Unit(ShipType::Patrol, 1, {-2, 4});    // Defense
    GridMover* d = Unit(ShipType::Observer, 1, {0, 4});   // Exploration
    GridMover* e = Unit(ShipType::Cruiser, 1, {2, 4});    // Support
    Warden(1, {4, -4});
    GameController::AIMoveUnit();
    GameController::AIMoveUnit();  // a second request while the slot runs does nothing
    ASSERT_TRUE(StepUntil([&] { return Events("NEXT") > 0; }, 10));
    EXPECT_EQ(StartOrder(), (std::vector<int>{b->_shipID, d->_shipID, c->_shipID, a->_shipID, e->_shipID}));
    EXPECT_TRUE(h.log.Contains("워든 가동!!  [1]"));
    EXPECT_EQ(Events("NEXT"), 1);
    EXPECT_FALSE(controller->isEnemysMove);
    // Each unit reported failure and the next started without waiting.
    EXPECT_LT(engine::Time::time(), 2.0f);
    h.StepSeconds(1);
    EXPECT_EQ(Events("NEXT"), 1);
}

TEST_F(Opponent, UnitStillBusyAfterSevenSecondsIsLeftToItself) {
    GridMover* slow = Unit(ShipType::Fighter, 1, {0, 0});
    GridMover* next = Unit(ShipType::Fighter, 1, {3, 3});
    Warden(0, {-5, -5});
    slow->_speed = 0.01f;  // takes minutes to reach its first cell
    GameController::AIMoveUnit();
    ASSERT_TRUE(StepUntil([&] { return Events("NEXT") > 0; }, 30));
    EXPECT_TRUE(h.log.Contains("시간으로 행동 완료[0]"));
    EXPECT_GT(engine::Time::time(), 7.0f);
    EXPECT_NE(slow->_state, GridMover::kIdle);  // not stopped
    (void)next;
}

TEST_F(Opponent, GameEndingDuringAUnitStopsTheSlot) {
    Unit(ShipType::Fighter, 1, {0, 0});
    Unit(ShipType::Fighter, 1, {2, 2});
    Warden(1, {4, -4});
    GameState::_endGame = true;
    GameController::AIMoveUnit();
    ASSERT_TRUE(StepUntil([&] { return Events("NEXT") > 0; }, 5));
    EXPECT_TRUE(h.log.Contains("[0]코루틴 종료!!!!"));
    EXPECT_EQ(StartOrder().size(), 1u);
    EXPECT_FALSE(h.log.Contains("워든 가동"));
}

TEST_F(Opponent, DefenceUnitOnItsOwnPlanetStaysAndDefends) {
    orders->_aiShips.push_back({ShipActionType::Defense, {ShipCommDetail(ShipActionType::Defense)}});
    Cell({1, 1}, GridType::Planet, 1);
    GridMover* guard = Unit(ShipType::Patrol, 1, {1, 1});
    guard->MovePositon();
    EXPECT_TRUE(guard->IsAction());
    EXPECT_EQ(guard->_currentGrid, Point(1, 1));
}

TEST_F(Opponent, FlagshipAttacksInRangeOrEndsItsAction) {
    GridMover* w = Warden(1, {0, 0});
    w->MovePositon();
    EXPECT_TRUE(w->IsAction());
    w->GetShipInfo()->_isAction = false;
    Unit(ShipType::Fighter, 0, {1, 0});
    w->MovePositon();
    EXPECT_EQ(w->_state, GridMover::kOwnAttack);
}

TEST_F(Opponent, BuildSlotWithoutFlagshipSendsNextOrder) {
    GameController::AIBuilding();
    EXPECT_EQ(Events("NEXT_ORDER"), 1);
    EXPECT_EQ(Events("NEXT"), 0);
}

TEST_F(Opponent, FailedRequiredStepEndsTheBuildWork) {
    Warden(1, {0, 0});
    Side(1)->_star.SetValue(0);
    orders->_aiBuilds[0]._orders = {Step(ComCategory::Ship, CommandType::Ship_CS1, 1, true),
                                    Step(ComCategory::Building, CommandType::B_R1)};
    RunBuildSlot();
    EXPECT_TRUE(h.log.Contains("비용이 부족!"));
    EXPECT_TRUE(h.log.Contains("더 이상 할 수 없다.!!Ship_CS1"));
    EXPECT_FALSE(h.log.Contains("명령 순서 [1]"));
    EXPECT_EQ(Events("NEXT"), 1);

    orders->_aiBuilds[0]._orders[0]._isRequired = false;
    h.log.Clear();
    RunBuildSlot();
    EXPECT_TRUE(h.log.Contains("명령 순서 [1]"));
}

TEST_F(Opponent, ShipStepsCountWhatTheSideHas) {
    Warden(1, {0, 0});
    Side(1)->_star.SetValue(1000);
    Side(1)->_gas.SetValue(1000);
    Unit(ShipType::Patrol, 1, {4, 4});
    orders->_aiBuilds[0]._orders = {Step(ComCategory::Ship, CommandType::Ship_PT1, 3)};
    RunBuildSlot();
    int patrols = 0;
    for (auto& u : Side(1)->_unitList)
        if (u && u->GetShipInfo()->_type == ShipType::Patrol) ++patrols;
    EXPECT_EQ(patrols, 3);
    EXPECT_TRUE(h.log.Contains("만들기 개수(Patrol) : 2"));
    EXPECT_EQ(Side(1)->_star.Value(), 1000 - 2 * 10);
}

TEST_F(Opponent, SurroundedFlagshipPaysNothingForAShipItCannotPlace) {
    Warden(1, {0, 0});
    for (const Point& n : world->SearchArea({0, 0})) Unit(ShipType::Fighter, 0, n);
    Side(1)->_star.SetValue(100);
    Side(1)->_gas.SetValue(100);
    orders->_aiBuilds[0]._orders = {Step(ComCategory::Ship, CommandType::Ship_FT1, 1, true)};
    RunBuildSlot();
    EXPECT_EQ(Side(1)->_star.Value(), 100);
    EXPECT_EQ(Side(1)->_gas.Value(), 100);
    EXPECT_TRUE(h.log.Contains("더 이상 할 수 없다.!!Ship_FT1"));
}

TEST_F(Opponent, CommandsPickTheShipLineByTechs) {
    EXPECT_EQ(controller->FilterCommands(CommandType::Ship_R, 1), ShipType::Fighter);
    EXPECT_EQ(controller->FilterCommands(CommandType::Ship_RS, 1), ShipType::Patrol);
    Learn(1, TechType::Ice_b2);
    Learn(1, TechType::Star_3);
    EXPECT_EQ(controller->FilterCommands(CommandType::Ship_RS, 1), ShipType::Patrol2);
    EXPECT_EQ(controller->FilterCommands(CommandType::Ship_R, 1), ShipType::WardenKiller);
    EXPECT_EQ(controller->FilterCommands(CommandType::B_R1, 1), ShipType::Observer);
    EXPECT_FALSE(controller->LearnSkillByOrder(TechType::Star_3, 1));  // learned already counts as failed
}

TEST_F(Opponent, BuildingWithoutAPlanetCostsNothing) {
    Side(1)->_star.SetValue(500);
    auto row = std::make_shared<BuildingModel>();
    row->_type = BuildingType::LunarColony;
    row->id = BuildingModel::MakeId(BuildingType::LunarColony);
    row->_cost = 50;
    Register(row);
    Cell({2, 2});  // no planet behind the cell
    EXPECT_FALSE(controller->BuildSpaceStructure(BuildingType::LunarColony, {2, 2}, 1));
    EXPECT_EQ(Side(1)->_star.Value(), 500);
}
