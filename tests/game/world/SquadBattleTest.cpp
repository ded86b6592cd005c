// Squad battles: squads pruned by range, the attackers striking first and the
// survivors striking back, exactly one "S_BATTLE" and one "BACK" per battle
// (also when a unit has no launch points), the callback before the close, and
// every member other than the leader ending its action once it has struck.
#include <gtest/gtest.h>

#include "tests/game/CombatFixture.h"

using namespace gametest;

class SquadBattle : public CombatFixture {};

TEST_F(SquadBattle, PrunesMembersOutOfRangeOfTheOtherLeader) {
    // A deployed leader at (0,0) with members beside it: (0,1) is two cells from
    // the defender at (2,0), within range 2; (-1,0) is three cells away.
    GridMover* leader = Unit(ShipType::Fighter, 1, {0, 0}, 1000);
    leader->GetShipInfo()->_isDeploy = true;
    GridMover* near = Unit(ShipType::Fighter, 1, {0, 1}, 1000);
    GridMover* far = Unit(ShipType::Fighter, 1, {-1, 0}, 1000);
    GridMover* target = Unit(ShipType::Fighter, 0, {2, 0}, 1000);
    auto squad = leader->GetSquadUnit();
    ASSERT_EQ(squad.size(), 3u);  // radius 1 from the deployed flag
    bool called = false;
    int backBefore = -1;
    leader->_state = GridMover::kAttacking;
    controller->SquadAttack(leader, target, [&] {
        called = true;
        backBefore = Events("BACK");
    });
    EXPECT_TRUE(controller->_isMoveShip());
    EXPECT_TRUE(h.log.Contains("attackList.Count : 2, defensList.Count : 1"));
    ASSERT_TRUE(StepUntil([&] { return Events("BACK") > 0; }, 20));
    EXPECT_TRUE(called);
    EXPECT_EQ(backBefore, 0);  // the callback runs before "BACK"
    EXPECT_EQ(Events("S_BATTLE"), 1);
    EXPECT_EQ(Events("BACK"), 1);
    EXPECT_FALSE(controller->_isMoveShip());
    EXPECT_LT(Hp(target), 1000);
    EXPECT_TRUE(near->IsAction());           // struck, so its action is over
    EXPECT_FALSE(far->IsAction());           // took no part
    EXPECT_LT(Hp(near) + Hp(leader), 2000);  // the defender struck back at one of them
    h.StepSeconds(2);
    EXPECT_EQ(Events("BACK"), 1);
}

TEST_F(SquadBattle, BattleChangeRaisedTrueThenFalse) {
    GridMover* a = Unit(ShipType::Fighter, 0, {0, 0}, 1000);
    GridMover* d = Unit(ShipType::Fighter, 1, {1, 0}, 1000);
    std::vector<bool> seen;
    controller->onBattleChange += QXPackage::QXListener<bool>(this, [&](bool b) { seen.push_back(b); });
    controller->SquadAttack(a, d, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Events("BACK") > 0; }, 20));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(SquadBattle, UnitsWithoutLaunchPointsStillCloseTheBattle) {
    // Beam and pulse units with no launch points on their models.
    GridMover* a = Unit(ShipType::Patrol2, 1, {0, 0}, 1000);
    GridMover* d = Unit(ShipType::Fighter, 0, {1, 0}, 1000);
    a->MovePositon({1, 0}, false);  // a foe in range: attacks at once
    ASSERT_TRUE(StepUntil([&] { return Events("BACK") > 0; }, 20));
    EXPECT_EQ(Events("S_BATTLE"), 1);
    EXPECT_TRUE(a->IsAction());
    EXPECT_TRUE(a->IsAttack());
    EXPECT_EQ(a->_state, GridMover::kIdle);
    EXPECT_LT(Hp(d), 1000);
}

TEST_F(SquadBattle, DestroyedDefenderIsNotWaitedForAndDoesNotStrikeBack) {
    GridMover* a = Unit(ShipType::Fighter, 0, {0, 0}, 1000, 500);
    GridMover* d = Unit(ShipType::Fighter, 1, {1, 0}, 5);
    controller->SquadAttack(a, d, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Events("BACK") > 0; }, 20));
    EXPECT_FALSE(d->_isAlive);
    EXPECT_EQ(Hp(a), 1000);
}

TEST_F(SquadBattle, AlreadyAttackedUnitOnlyEndsItsAction) {
    GridMover* a = Unit(ShipType::Fighter, 1, {0, 0});
    Unit(ShipType::Fighter, 0, {1, 0});
    a->GetShipInfo()->_isAttack = true;
    a->MovePositon({1, 0}, false);
    h.Step(5);
    EXPECT_EQ(Events("S_BATTLE"), 0);
    EXPECT_TRUE(a->IsAction());
}
