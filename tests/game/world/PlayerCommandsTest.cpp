// The player's commands: the next-unit cursor, the move command, taps on the
// own territory (build offers, the observatory and hub upgrade, star links),
// and star-link warps with too few free cells.
#include <gtest/gtest.h>

#include "tests/game/CombatFixture.h"

using namespace gametest;

// Calls the controller's commands directly on small hand-placed boards and reads the outcome from
// unit positions, shared game state, logged lines and the events sent to the scene graph. Most
// commands take effect within the call; the move command has to be stepped until its "BACK" event
// arrives.
class PlayerCommands : public CombatFixture {};

// The first ship has already acted, so the cursor goes b, c and then wraps to b, passing over it
// each time.
TEST_F(PlayerCommands, NextUnitCyclesOverUnitsThatCanAct) {
    GridMover* a = Unit(ShipType::Fighter, 0, {0, 0});
    GridMover* b = Unit(ShipType::Fighter, 0, {2, 0});
    GridMover* c = Unit(ShipType::Fighter, 0, {4, 0});
    a->GetShipInfo()->_isAction = true;
    controller->NextUnit();
    EXPECT_EQ(controller->_currentGridMover.get(), b);
    controller->NextUnit();
    EXPECT_EQ(controller->_currentGridMover.get(), c);
    controller->NextUnit();
    EXPECT_EQ(controller->_currentGridMover.get(), b);
    b->GetShipInfo()->_isAction = c->GetShipInfo()->_isAction = true;
    controller->NextUnit();
    EXPECT_EQ(controller->_currentGridMover.get(), b);  // nothing left: selection kept
    EXPECT_TRUE(h.log.Contains("더이상 이동할 유닛이 없습니다."));
}

TEST_F(PlayerCommands, MoveCommandAttacksAFoeFromItsAttackPosition) {
    GridMover* mine = Unit(ShipType::Fighter, 0, {0, 0});
    GridMover* foe = Unit(ShipType::Fighter, 1, {2, 0}, 1000);
    controller->SelectGridMover(mine);
    EXPECT_TRUE(way->IsShowFootfall());
    // The attack position is the ship's own cell, so it must fire without changing cells.
    user->GetGridInfo({2, 0})->_attackPosition = {0, 0};  // in range where it stands
    controller->MoveTarget({2, 0});
    EXPECT_TRUE(controller->_isMoveShip());
    // "BACK" marks the end of the command; position, damage and the moving flag are only settled
    // after it.
    ASSERT_TRUE(StepUntil([&] { return Events("BACK") > 0; }, 20));
    EXPECT_EQ(mine->_currentGrid, Point(0, 0));
    EXPECT_LT(Hp(foe), 1000);
    EXPECT_TRUE(mine->IsAttack());
    EXPECT_FALSE(controller->_isMoveShip());
}

TEST_F(PlayerCommands, TapsOnBuildings) {
    auto hub = Cell({1, 1});
    hub->_buildingType = BuildingType::StellarHub;
    controller->SelectPlayerArea({1, 1});
    EXPECT_EQ(controller->_currentBuildings, std::vector<BuildingType>{BuildingType::CometObservatory2});
    EXPECT_EQ(Events("BUILD"), 1);

    auto planet = std::make_shared<PlanetData>();
    planet->_saveID = 3;
    planet->_useStarLink = true;
    // The link cell finds its planet by id, so the key 3 here must match _planetID below.
    user->_planetDic[3] = planet;
    auto link = Cell({2, 2});
    link->_buildingType = BuildingType::StarLink;
    link->_planetID = 3;
    // A value unlike the tapped cell, so a refused tap shows as a point left unchanged.
    GameState::_starLinkPoint = {9, 9};
    controller->SelectPlayerArea({2, 2});
    EXPECT_EQ(GameState::_starLinkPoint, Point(9, 9));
    EXPECT_EQ(Events("STARLINK_SHIP"), 0);
    // The same tap again with only the used flag cleared, which proves that the flag alone blocked
    // it.
    planet->_useStarLink = false;
    controller->SelectPlayerArea({2, 2});
    EXPECT_EQ(GameState::_starLinkPoint, Point(2, 2));
    EXPECT_EQ(Events("STARLINK_SHIP"), 1);
}

// Neighbours 1 and 3 are taken, leaving 0, 2, 4 and 5 for three ships. They land in list order on
// the first free ones, 0, 2 and 4, and the list is emptied.
TEST_F(PlayerCommands, WarpNeedsAFreeCellPerShip) {
    Unit(ShipType::Fighter, 0, {0, 0});  // on the star link itself
    auto around = world->SearchArea({0, 0});
    Unit(ShipType::Fighter, 0, around[1]);
    Unit(ShipType::Fighter, 0, around[3]);
    GridMover* s1 = Unit(ShipType::Fighter, 0, {5, 5});
    GridMover* s2 = Unit(ShipType::Fighter, 0, {5, 3});
    GridMover* s3 = Unit(ShipType::Fighter, 0, {3, 5});
    GameState::_starLinkPoint = {0, 0};
    GameState::_starLinkConnectedShip = {s1, s2, s3};
    GameController::CallShipViaStarlink();
    EXPECT_EQ(s1->_currentGrid, around[0]);
    EXPECT_EQ(s2->_currentGrid, around[2]);
    EXPECT_EQ(s3->_currentGrid, around[4]);
    EXPECT_TRUE(GameState::_starLinkConnectedShip.empty());

    // The first warp left only neighbour 5 free. The loop fills it and the lines after vacate it
    // again, so exactly one cell is open for three ships.
    for (size_t i = 0; i < 6; ++i)
        if (!user->GetGridInfo(around[i])->_unitInfo) Unit(ShipType::Fighter, 0, around[i]);
    user->GetGridInfo(around[5])->_unitInfo->LeaveGridPoint();
    user->GetGridInfo(around[5])->_shipID = 0;
    GridMover* t1 = Unit(ShipType::Fighter, 0, {-5, 5});
    GridMover* t2 = Unit(ShipType::Fighter, 0, {-5, 3});
    GridMover* t3 = Unit(ShipType::Fighter, 0, {-3, 5});
    GameState::_starLinkConnectedShip = {t1, t2, t3};
    GameController::CallShipViaStarlink();
    // Too few cells refuses the whole group: the first ship does not take the one free cell, and
    // the list keeps all three.
    EXPECT_TRUE(h.log.Contains("순간 이동 불가!! 3 >  1"));
    EXPECT_EQ(t1->_currentGrid, Point(-5, 5));
    EXPECT_EQ(GameState::_starLinkConnectedShip.size(), 3u);
}
