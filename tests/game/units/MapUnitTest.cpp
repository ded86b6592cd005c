// The map unit's state machine: stepping along a route cell by cell and
// settling registered on its goal, a blocked route cell replaced by a detour, a
// move onto its own cell, the defence stance, the turn reset's capture, and the
// deployed flag of a unit set up from a kept game.
#include <gtest/gtest.h>

#include "tests/game/CombatFixture.h"

using namespace gametest;

class MapUnit : public CombatFixture {};

TEST_F(MapUnit, StepsAlongTheRouteAndSettlesOnTheGoal) {
    GridMover* mover = Unit(ShipType::Fighter, 0, {0, 0});
    ASSERT_EQ(user->GetGridInfo({0, 0})->_unitInfo.get(), mover);
    controller->_isMoveShip(true);
    mover->MovePositon({2, 0}, false);
    EXPECT_FALSE(user->GetGridInfo({0, 0})->_unitInfo);  // a moving unit is registered nowhere
    ASSERT_TRUE(StepUntil([&] { return mover->_state == GridMover::kIdle; }));
    EXPECT_EQ(mover->_currentGrid, Point(2, 0));
    EXPECT_EQ(mover->GetShipInfo()->_currentGrid, Point(2, 0));
    EXPECT_EQ(user->GetGridInfo({2, 0})->_unitInfo.get(), mover);
    EXPECT_EQ(user->GetGridInfo({2, 0})->_shipID, mover->_shipID);
    EXPECT_TRUE(mover->IsMove());
    EXPECT_TRUE(mover->IsAction());  // no foe in range: the action ends
    EXPECT_FALSE(controller->_isMoveShip());
    glm::vec3 centre = world->GetPointFromMat({2, 0});
    EXPECT_NEAR(glm::length(mover->transform()->position() - centre), 0.0f, 1e-4f);
    // The player's unit revealed the fog around its cells.
    EXPECT_TRUE(h.log.Contains("다음 경로(path)"));
}

TEST_F(MapUnit, StopsAfterItsMoveAllowance) {
    GridMover* mover = Unit(ShipType::Fighter, 0, {0, 0});
    mover->MovePositon({5, 0}, false);
    ASSERT_TRUE(StepUntil([&] { return mover->_state == GridMover::kIdle; }));
    EXPECT_EQ(mover->_currentGrid, Point(3, 0));  // move 3
}

TEST_F(MapUnit, BlockedRouteCellIsReplacedByANearerNeighbour) {
    GridMover* mover = Unit(ShipType::Fighter, 0, {0, 0});
    mover->MovePositon({2, 0}, false);
    ASSERT_EQ(mover->_pathList.front(), Point(1, 0));
    Unit(ShipType::Fighter, 1, {1, 0}, 100, 0, 20)->_isAlive = true;  // steps in after the search
    ASSERT_TRUE(StepUntil([&] { return mover->_state == GridMover::kIdle; }, 30));
    EXPECT_FALSE(mover->_currentGrid == Point(1, 0));
    EXPECT_EQ(user->GetGridInfo(mover->_currentGrid)->_unitInfo.get(), mover);
}

TEST_F(MapUnit, MoveOntoItsOwnCell) {
    GridMover* player = Unit(ShipType::Fighter, 0, {0, 0});
    GridMover* enemy = Unit(ShipType::Fighter, 1, {4, 4});
    controller->_isMoveShip(true);
    player->MovePositon({0, 0}, false);
    EXPECT_FALSE(controller->_isMoveShip());
    EXPECT_FALSE(player->IsAction());
    enemy->MovePositon({4, 4}, false);
    EXPECT_TRUE(enemy->IsAction());
    EXPECT_TRUE(h.log.Contains("같은 자리 클릭 방어 활성화"));
}

TEST_F(MapUnit, DefenceStanceOnlyForAnUnusedUnit) {
    Learn(1, TechType::Ice_b1);
    Learn(1, TechType::Gas_b2);
    GridMover* fresh = Unit(ShipType::Fighter, 1, {0, 0});
    GridMover* moved = Unit(ShipType::Fighter, 1, {3, 3});
    fresh->GetShipInfo()->_hp = 50;
    moved->GetShipInfo()->_hp = 50;
    moved->GetShipInfo()->_isMove = true;
    fresh->EnableDefenseMode();
    moved->EnableDefenseMode();
    EXPECT_TRUE(fresh->_armorBonus);
    EXPECT_EQ(Hp(fresh), 70);  // 20 % of 100 healed
    EXPECT_FALSE(moved->_armorBonus);
    EXPECT_EQ(Hp(moved), 50);
}

TEST_F(MapUnit, OpponentOnANeutralPlanetCapturesItAtItsTurnStart) {
    auto cell = Cell({2, 2}, GridType::Planet, -1);
    auto planet = std::make_shared<PlanetData>();
    planet->_type = GridType::Planet;
    planet->_grid = {2, 2};
    planet->_saveID = 7;
    planet->_teamID = -1;
    user->_planetDic[7] = planet;
    cell->_planetID = 7;
    GridMover* enemy = Unit(ShipType::Fighter, 1, {2, 2});
    enemy->ResetAction();
    EXPECT_EQ(planet->_teamID, 1);
    EXPECT_EQ(cell->_teamID, 1);
    EXPECT_TRUE(enemy->IsAction());
}

TEST_F(MapUnit, KeptUnitKeepsItsDeployedFlagNewUnitStartsUndeployed) {
    GridMover* kept = Unit(ShipType::Warden, 1, {0, 0});
    kept->GetShipInfo()->_isDeploy = true;
    kept->LeaveGridPoint();
    kept->SettingShip(1, kept->_shipID, true, {0, 0}, /*keepDeploy=*/true);
    EXPECT_TRUE(kept->IsDeploy());
    kept->InitWarden(1, kept->_shipID, {0, 0});
    EXPECT_FALSE(kept->IsDeploy());
}
