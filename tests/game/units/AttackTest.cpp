// Damage delivery on the map: the split of an attack's damage over shots and
// beams, each weapon kind's projectiles landing their whole damage, kill credit
// with its score, a unit's single fall, team elimination when a flagship falls,
// and the end of the game when the last one does.
#include <gtest/gtest.h>

#include "game/data/EnumText.h"
#include "game/units/HexLaserBullet.h"
#include "game/units/HexMissileBullet.h"
#include "game/units/HexPulseBullet.h"
#include "game/units/UIBuilding.h"
#include "tests/game/CombatFixture.h"

using namespace gametest;

class Attack : public CombatFixture {
protected:
    // Adds n launch points to a unit's object.
    void Launchers(GridMover* unit, int n) {
        for (int i = 0; i < n; ++i) {
            auto* lp = engine::SceneObject::Create("launcher" + std::to_string(i), unit->transform());
            lp->transform()->setLocalPosition({0.1f * float(i), 0, 0});
            unit->launcher.emplace_back(lp->transform());
        }
    }
};

TEST_F(Attack, ShotSplit) {
    struct Case {
        int dmg, points;
        std::vector<int> want;
    } cases[] = {{7, 3, {2, 2, 3}}, {2, 3, {0, 0, 2}}, {9, 1, {9}}, {9, 0, {9}}};
    for (const auto& c : cases)
        EXPECT_EQ(GridMover::SplitShots(c.dmg, c.points), c.want) << c.dmg << "/" << c.points;
}

TEST_F(Attack, BeamSplit) {
    using V = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(GridMover::SplitBeams(WeaponType::BeamInferno, 10), (V{{0, 4}, {1, 3}, {2, 3}}));
    EXPECT_EQ(GridMover::SplitBeams(WeaponType::BeamLowInferno, 7), (V{{1, 4}, {2, 3}}));
    EXPECT_EQ(GridMover::SplitBeams(WeaponType::Beam, 7), (V{{0, 7}}));
}

TEST_F(Attack, EachWeaponKindDeliversItsWholeDamageOnce) {
    struct Case {
        ShipType type;
        int launchers;
    } cases[] = {{ShipType::Fighter, 3}, {ShipType::Cruiser, 2},  {ShipType::Patrol, 3},
                 {ShipType::Patrol2, 3}, {ShipType::Observer, 1}, {ShipType::Fighter2, 2},
                 {ShipType::Fighter, 0}, {ShipType::Patrol, 0}};
    int row = 0;
    for (const auto& c : cases) {
        Point a(-4, row - 3), t(-2, row - 3);
        row += 1;
        GridMover* dealer = Unit(c.type, 0, a);
        GridMover* target = Unit(ShipType::Fighter, 1, t, 1000, 20, 20);
        Launchers(dealer, c.launchers);
        int expected = GameSimulData::Instance()->AssessDamage(dealer, target, false);
        int callbacks = 0;
        dealer->DirectAttack(target, [&] { ++callbacks; });
        ASSERT_TRUE(StepUntil([&] { return callbacks > 0; }, 10)) << EnumText(c.type);
        h.StepSeconds(2);
        EXPECT_EQ(callbacks, 1) << EnumText(c.type);
        int delivered = 1000 - Hp(target);
        WeaponType weapon = dealer->GetShipInfo()->FirstWeapon();
        if (weapon == WeaponType::Beam || weapon == WeaponType::BeamInferno ||
            weapon == WeaponType::BeamLowInferno) {
            // A beam applies only the whole points it accrued while it burned.
            int beams = int(GridMover::SplitBeams(weapon, expected).size());
            EXPECT_LE(delivered, expected) << EnumText(c.type);
            EXPECT_GE(delivered, expected - beams) << EnumText(c.type);
        } else {
            EXPECT_EQ(delivered, expected) << EnumText(c.type) << " with " << c.launchers;
        }
    }
}

TEST_F(Attack, MultipleMissileFiresPulseShots) {
    GridMover* dealer = Unit(ShipType::Fighter2, 0, {0, 0});
    GridMover* target = Unit(ShipType::Fighter, 1, {2, 0});
    Launchers(dealer, 2);
    dealer->DirectAttack(target, nullptr);
    h.StepSeconds(0.5f);
    EXPECT_FALSE(engine::FindObjectsOfType<HexPulseBullet>(true).empty());
    EXPECT_TRUE(engine::FindObjectsOfType<HexMissileBullet>(true).empty());
}

TEST_F(Attack, KillCreditScoreAndASingleFall) {
    tuning->_combatKill = 9;
    GridMover* dealer = Unit(ShipType::Fighter, 0, {0, 0});
    GridMover* target = Unit(ShipType::Fighter, 1, {1, 0}, 10);
    int destroyed = 0;
    target->onDestroy += QXPackage::QXListener<GridMover*>(this, [&](GridMover*) { ++destroyed; });
    target->GetDamage(6, dealer, {}, false);
    EXPECT_TRUE(target->_isAlive);
    target->GetDamage(6, dealer, {}, false);
    target->GetDamage(6, dealer, {}, false);  // a late shot on a fallen unit
    EXPECT_FALSE(target->_isAlive);
    EXPECT_FALSE(target->sceneObject()->activeSelf());
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(dealer->GetShipInfo()->_kills, 1);
    EXPECT_FALSE(user->GetGridInfo({1, 0})->_unitInfo);
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores.back()._teamID, 0);
    EXPECT_EQ(scores.back()._type, ScoreType::Combat);
    EXPECT_EQ(scores.back()._score, 9);
    EXPECT_TRUE(Side(1)->_unitList.empty());  // removed from its side
}

TEST_F(Attack, FlagshipFallEliminatesItsTeamWhileOthersRemain) {
    opponents = 2;
    NewGame(2);
    GridMover* killer = Unit(ShipType::Fighter, 0, {0, 0});
    GridMover* w1 = Warden(1, {3, 3});
    Warden(2, {-3, -3});
    GridMover* u1 = Unit(ShipType::Fighter, 1, {4, 4});
    GridMover* u2 = Unit(ShipType::Cruiser, 1, {5, 4});
    // Team 1 owns a colony planet and its flagship planet with a building on its territory.
    auto colony = std::make_shared<PlanetData>();
    colony->_type = GridType::Planet;
    colony->_grid = {-1, 4};
    colony->_saveID = 11;
    colony->_teamID = 1;
    user->_planetDic[11] = colony;
    Cell({-1, 4}, GridType::Planet, 1)->_planetID = 11;
    user->GetPlayData()->AddPlanet(colony, 1);
    auto home = std::make_shared<PlanetData>();
    home->_type = GridType::PlanetWarden;
    home->_grid = {3, 3};
    home->_saveID = 12;
    home->_teamID = 1;
    home->_orbitalRegion = {{4, 3}};
    user->_planetDic[12] = home;
    user->GetGridInfo({3, 3})->_planetID = 12;
    auto built = Cell({4, 3}, GridType::None, 1);
    built->_buildingType = BuildingType::MeteorOutpos;
    auto* icon = engine::SceneObject::Create("icon");
    icon->AddComponent<UIBuilding>();
    built->AddObject(icon, false);

    w1->GetDamage(killer);
    EXPECT_EQ(Events("GAMECLEAR"), 0);
    EXPECT_FALSE(GameState::_endGame);
    EXPECT_FALSE(u1->_isAlive);
    EXPECT_FALSE(u2->_isAlive);
    EXPECT_EQ(colony->_teamID, 0);  // captured by the killer's side
    EXPECT_EQ(built->_buildingType, BuildingType::None);
    EXPECT_FALSE(icon->activeSelf());
    auto flagCell = user->GetGridInfo({3, 3});
    EXPECT_EQ(flagCell->_type, GridType::None);
    EXPECT_EQ(flagCell->_teamID, -1);
    EXPECT_EQ(flagCell->_planetID, 0);
    EXPECT_EQ(GameController::_enemyWarden.size(), 1u);
    EXPECT_TRUE(h.log.Contains("유닛 파괴 : "));
}

TEST_F(Attack, LastOpponentFlagshipWinsOwnLastFlagshipLoses) {
    GridMover* killer = Unit(ShipType::Fighter, 0, {0, 0});
    GridMover* mine = Warden(0, {-3, 0});
    GridMover* theirs = Warden(1, {3, 0});
    GridMover* escort = Unit(ShipType::Fighter, 1, {4, 0});
    theirs->GetDamage(killer);
    EXPECT_TRUE(GameState::_endGame);
    EXPECT_TRUE(GameState::_stageClear);
    EXPECT_EQ(Events("GAMECLEAR"), 1);
    EXPECT_TRUE(escort->_isAlive);  // no elimination on the last flagship

    GameState::_endGame = false;
    mine->GetDamage(escort);
    EXPECT_TRUE(GameState::_endGame);
    EXPECT_FALSE(GameState::_stageClear);
    EXPECT_EQ(Events("GAMECLEAR"), 2);
}

TEST_F(Attack, ShotsAtAFallenTargetEndOnceWithoutDamage) {
    GridMover* dealer = Unit(ShipType::Fighter, 0, {0, 0});
    GridMover* target = Unit(ShipType::Fighter, 1, {3, 0}, 1000);
    Launchers(dealer, 3);
    int callbacks = 0;
    dealer->DirectAttack(target, [&] { ++callbacks; });
    h.StepSeconds(0.45f);  // every shot is out
    target->DestroyUnit();
    h.StepSeconds(2);
    EXPECT_EQ(callbacks, 1);
    for (auto* b : engine::FindObjectsOfType<HexPulseBullet>(true))
        EXPECT_FALSE(b->sceneObject()->activeSelf());
}

TEST_F(Attack, BeamAppliesTheAccruedWholePoints) {
    GridMover* dealer = Unit(ShipType::Observer, 0, {0, 0});
    GridMover* target = Unit(ShipType::Fighter, 1, {2, 0}, 1000);
    auto* beam = engine::SceneObject::Create("beam")->AddComponent<HexLaserBullet>();
    int callbacks = 0;
    beam->SetTarget(5, 1.0f, false, target, dealer, 0, [&] { ++callbacks; });
    h.StepSeconds(1.5f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(1000 - Hp(target), beam->applied());
    EXPECT_GE(beam->applied(), 4);
    EXPECT_LE(beam->applied(), 5);
    EXPECT_TRUE(beam->ended());
}
