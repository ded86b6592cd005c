// The battle scene's actors and weapons: run flags and cartridges, a single
// destruction, shots that hit only their target and end once, missiles without
// a shooter, beams that switch to an actor in between, stop when they lose
// their target and scroll their texture.
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "BattleFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "game/units/LaserBullet.h"
#include "game/units/LaserCannon.h"
#include "game/units/MissileBullet.h"
#include "game/units/PulseBullet.h"

namespace gametest {
namespace {

class BattleActors : public BattleFixture {
protected:
    // A bare actor with a capsule hull, standing at `at` for team `team`.
    ShipAgent* Hull(const std::string& name, glm::vec3 at, int team, double hp = 100) {
        auto* o = engine::SceneObject::Create(name);
        o->transform()->setPosition(at);
        auto* c = o->AddComponent<engine::CapsuleCollider>();
        c->radius = 0.8f;
        c->height = 2.4f;
        auto* a = o->AddComponent<ShipAgent>();
        a->_teamID = team;
        a->cHP = a->mHP = hp;
        return a;
    }
    template <class B>
    B* Shot(glm::vec3 at, glm::vec3 towards, int team, double atk, Agent* shooter, Agent* target) {
        auto* o = engine::SceneObject::Create("shot");
        o->transform()->setPosition(at);
        o->transform()->LookAt(towards);
        auto* s = o->AddComponent<engine::SphereCollider>();
        s->radius = 0.2f;
        s->isTrigger = true;
        o->AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* b = o->AddComponent<B>();
        b->_teamID = team;
        if constexpr (!std::is_same_v<B, MissileBullet>) b->speed = 20;
        b->lifeTime = 2;
        b->SetTarget(atk, shooter ? shooter->transform() : nullptr, target ? target->transform() : nullptr);
        return b;
    }
};

TEST_F(BattleActors, AnActorFallsOnceHoweverManyHitsFollow) {
    auto* a = Hull("a", {0, 0, 0}, 1, 10);
    controller->_enemyList = {a};
    int refreshed = 0;
    controller->onDamageSimule += QXPackage::QXListener<>(this, [&] { ++refreshed; });
    a->Damage(0, 6, nullptr, {});
    a->Damage(0, 6, nullptr, {});
    a->Damage(0, 6, nullptr, {});
    EXPECT_TRUE(a->destroyed());
    EXPECT_EQ(refreshed, 2);
    EXPECT_EQ(controller->_enemyList.size(), 1u);  // the slot stays, empty
    EXPECT_FALSE(controller->_enemyList[0]);
    h.Step();
    EXPECT_EQ(Named("a"), 0);
}

TEST_F(BattleActors, ShipsHearOnlyTheirTeamsRunAndSitOutAnEmptyTargetSlot) {
    GridMover* mine = Unit(ShipType::Fighter, 0, {0, 0});
    GridMover* theirs = Unit(ShipType::Fighter, 1, {1, 0});
    auto* a = Hull("a", {0, 0, -10}, 0);
    a->Init({mine, 0});
    auto* idle = Hull("idle", {4, 0, -10}, 0);
    idle->Init({mine, -1});
    auto* orphan = Hull("orphan", {8, 0, -10}, 0);
    orphan->Init(AttackOrder{});
    auto* b = Hull("b", {0, 0, 10}, 1);
    b->Init({theirs, 0});
    controller->_playerList = {a, idle, orphan};
    controller->_enemyList = {b};
    controller->onAttackSimule.Raise(1);
    EXPECT_FALSE(a->_ingAttack);
    controller->onAttackSimule.Raise(0);
    EXPECT_TRUE(a->_ingAttack);
    EXPECT_FALSE(idle->_ingAttack);
    EXPECT_TRUE(h.log.Contains("버그 : orphan"));
    // The defender's target slot (attacker 0) is empty by its counter run.
    a->DestroyAgent();
    controller->onDeffenceSimule.Raise(1);
    EXPECT_FALSE(b->_ingDeffence);
    EXPECT_TRUE(h.log.Contains("no target left in slot 0"));
}

TEST_F(BattleActors, TheWeaponsDecideTheFlagsAndTheShotsOfARun) {
    struct Case {
        ShipType type;
        std::vector<WeaponType> weapons;
        bool missile, pulse, laser;
        int shots;
    };
    for (const Case& c :
         {Case{ShipType::Patrol, {WeaponType::BeamInferno}, false, false, true, 12},
          Case{ShipType::Observer, {WeaponType::Beam}, false, false, true, 4},
          Case{ShipType::Patrol2, {WeaponType::BeamLowInferno}, false, false, true, 8},
          Case{ShipType::Cruiser, {WeaponType::Missile, WeaponType::Pulse}, true, true, false, 10},
          Case{ShipType::Fighter2, {WeaponType::Pulse}, false, false, false, 10}}) {
        SCOPED_TRACE(int(c.type));
        ShipModel::GetShip(c.type, 1)->_weaponType = c.weapons;
        if (c.type == ShipType::Fighter2)
            ShipModel::GetShip(c.type, 1)->_battleSecondaryTemplate = "Object/BattleFx/Carrier";
        GridMover* mine = Unit(c.type, 0, {0, 0}, 100, 40);
        GridMover* theirs = Unit(ShipType::Fighter, 1, {1, 0});
        auto* a = Hull("a", {0, 0, -10}, 0);
        auto* b = Hull("b", {0, 0, 10}, 1);
        a->Init({mine, 0});
        b->Init({theirs, 0});
        EXPECT_EQ(a->_isMissile, c.missile);
        EXPECT_EQ(a->_isPulse, c.pulse);  // a carrier's craft carry its pulse guns
        EXPECT_EQ(a->_isLaser, c.laser);
        a->SetTarget(b);
        a->SetCartridge(a->_isLaser ? a->_laserMul * 4 : 10, false);
        EXPECT_EQ(a->cartridge, c.shots);
        double run = GameSimulData::Instance()->AssessDamage(mine, theirs, false);
        EXPECT_DOUBLE_EQ(a->ATK, run);
        EXPECT_DOUBLE_EQ(a->_devideAtk, run / c.shots);
        engine::Destroy(a->sceneObject());
        engine::Destroy(b->sceneObject());
        h.Step();
    }
}

TEST_F(BattleActors, AMissileAndPulseShipFiresBothAtOnce) {
    auto* a = Hull("a", {0, 0, 0}, 0);
    auto* b = Hull("b", {0, 0, 20}, 1);
    a->_isMissile = a->_isPulse = true;
    a->_pBullect = engine::LoadedObject::Template(engine::Resources::LoadTemplate("Object/BattleFx/Pulse"));
    a->_mBullect = engine::LoadedObject::Template(engine::Resources::LoadTemplate("Object/BattleFx/Missile"));
    a->SetTarget(b);
    a->cartridge = 3;
    a->Fire();
    EXPECT_EQ(a->cartridge, 1);
    EXPECT_EQ(Count<MissileBullet>(), 1);
    EXPECT_EQ(Count<PulseBullet>(), 1);
    a->Fire();
    EXPECT_EQ(a->cartridge, 0);  // the last cartridge went to the missile
    EXPECT_EQ(Count<PulseBullet>(), 1);
}

TEST_F(BattleActors, AShotFliesThroughEverythingButItsTarget) {
    auto* shooter = Hull("shooter", {0, 0, 0}, 0);
    auto* friendly = Hull("friendly", {0, 0, 4}, 0);
    auto* bystander = Hull("bystander", {0, 0, 8}, 1);
    auto* target = Hull("target", {0, 0, 14}, 1);
    auto* shot = Shot<PulseBullet>({0, 0, 1.5f}, {0, 0, 14}, 0, 7, shooter, target);
    ASSERT_TRUE(StepUntil([&] { return Named("shot") == 0; }, 2));
    EXPECT_DOUBLE_EQ(friendly->cHP, 100);
    EXPECT_DOUBLE_EQ(bystander->cHP, 100);
    EXPECT_DOUBLE_EQ(target->cHP, 93);
    (void)shot;
}

TEST_F(BattleActors, AShotThatRunsOutDamagesALivingTargetAndNothingElse) {
    auto* shooter = Hull("shooter", {0, 0, 0}, 0);
    auto* target = Hull("target", {30, 0, 0}, 1);
    // Fired away from the target: it never arrives, but its time runs out.
    Shot<Bullet>({0, 0, 1}, {0, 0, 10}, 0, 5, shooter, target);  // the base shot deals nothing
    auto* pulse = Shot<PulseBullet>({0, 0, 1}, {0, 0, 10}, 0, 5, shooter, target);
    pulse->transform()->LookAt({0, 0, 10});
    h.StepSeconds(2.2f);
    EXPECT_EQ(Named("shot"), 0);
    EXPECT_DOUBLE_EQ(target->cHP, 95);
    // Once the target is gone, an expiring shot deals nothing.
    auto* late = Shot<PulseBullet>({0, 0, 1}, {0, 0, 10}, 0, 5, shooter, target);
    late->transform()->LookAt({0, 0, 10});
    target->DestroyAgent();
    h.StepSeconds(2.2f);
    EXPECT_EQ(Named("shot"), 0);
}

TEST_F(BattleActors, AShotEndsOnceWhenItsHitAndATriggerContactShareAFrame) {
    auto* shooter = Hull("shooter", {0, 0, 0}, 0);
    auto* target = Hull("target", {0, 0, 3}, 1);
    auto* shot = Shot<PulseBullet>({0, 0, 1.5f}, {0, 0, 3}, 0, 10, shooter, target);
    shot->DestroyBullet({0, 0, 2}, target);
    shot->OnTriggerStay(target->GetComponent<engine::CapsuleCollider>());
    shot->DestroyBullet({0, 0, 2}, target);
    EXPECT_DOUBLE_EQ(target->cHP, 90);
    EXPECT_TRUE(shot->ended());
}

TEST_F(BattleActors, AMissileWhoseShooterIsGoneDisappearsWithoutDamage) {
    auto* shooter = Hull("shooter", {0, 0, 0}, 0);
    auto* target = Hull("target", {0, 0, 30}, 1);
    auto* m = Shot<MissileBullet>({0, 0, 1}, {0, 0, 30}, 0, 50, shooter, target);
    EXPECT_FLOAT_EQ(m->speed, 5.0f);  // the slow wobble first
    EXPECT_LE(m->wobbleDuration, 2.0f);
    EXPECT_GE(m->wobbleDuration, 1.0f);
    engine::Destroy(shooter->sceneObject());
    h.Step(2);
    EXPECT_EQ(Named("shot"), 0);
    EXPECT_DOUBLE_EQ(target->cHP, 100);
}
TEST_F(BattleActors, MissingShotMissileAndBeamTemplatesAreNamedAndFireNothing) {
    auto* a = Hull("a", {0, 0, 0}, 0);
    auto* b = Hull("b", {0, 0, 10}, 1);
    a->SetTarget(b);
    a->_isPulse = a->_isMissile = true;
    a->cartridge = 4;
    a->Fire();
    EXPECT_TRUE(h.log.Contains("battle: no missile template"));
    EXPECT_TRUE(h.log.Contains("battle: no pulse shot template"));
    EXPECT_EQ(Count<Bullet>(), 0);

    auto* cannon = engine::SceneObject::Create("mount", a->transform())->AddComponent<LaserCannon>();
    cannon->Fire(0.5f, 0, a, 5, b, 0);
    EXPECT_TRUE(h.log.Contains("battle: no beam template"));
    EXPECT_FALSE(cannon->bullet);
    h.StepSeconds(1);
    EXPECT_DOUBLE_EQ(b->cHP, 100) << "nothing was fired";
}

TEST_F(BattleActors, AnExplosionLeftEmptyIsNamedOnceAndTheActorsStillFall) {
    auto lines = [&](std::string_view text) {
        int n = 0;
        for (auto& line : h.log.Lines())
            if (line.level == engine::LogLevel::Warning && line.text.find(text) != std::string::npos) ++n;
        return n;
    };
    auto* target = Hull("bare target", {0, 0, 3}, 1, 25);
    auto* shooter = Hull("bare shooter", {0, 0, 0}, 0);
    // Two shots of one name hit: the first is named, the second adds no line.
    for (int i = 0; i < 2; ++i) {
        auto* shot = Shot<PulseBullet>({0, 0, 1.5f}, {0, 0, 3}, 0, 10, shooter, target);
        shot->sceneObject()->setName("bare pulse");
        shot->DestroyBullet({0, 0, 2}, target);
    }
    EXPECT_DOUBLE_EQ(target->cHP, 5);
    EXPECT_EQ(lines("battle: no shot explosion effect on \"bare pulse\""), 1);
    // Two actors of one name fall, and one of another name.
    target->Damage(0, 10, nullptr, {});
    Hull("bare target", {5, 0, 3}, 1, 10)->Damage(0, 10, nullptr, {});
    shooter->DestroyAgent();
    EXPECT_TRUE(target->destroyed());
    EXPECT_EQ(lines("battle: no explosion effect on \"bare target\""), 1);
    EXPECT_EQ(lines("battle: no explosion effect on \"bare shooter\""), 1);
    h.Step();
    EXPECT_EQ(Named("bare target"), 0);
    EXPECT_EQ(Named("bare shooter"), 0);
}

class Beams : public BattleActors {
protected:
    void SetUp() override {
        BattleActors::SetUp();
        ship = Hull("ship", {0, 0, 0}, 0);
        ship->_isLaser = true;
        auto* mount = engine::SceneObject::Create("mount", ship->transform());
        mount->transform()->setLocalPosition({0, 0, 1});
        cannon = mount->AddComponent<LaserCannon>();
        cannon->_laser =
            engine::LoadedObject::Template(engine::Resources::LoadTemplate("Object/BattleFx/Laser"));
        ship->_laserList = {cannon};
    }
    ShipAgent* ship = nullptr;
    LaserCannon* cannon = nullptr;
};

TEST_F(Beams, ABeamDealsItsDamageAtOnceAndEndsOnAnActorInBetween) {
    auto* target = Hull("target", {0, 0, 20}, 1);
    auto* between = Hull("between", {0, 0, 10}, 1);
    cannon->Fire(1.0f, engine::Physics::AllLayers, ship, 12, target, 0);
    EXPECT_DOUBLE_EQ(target->cHP, 88);  // the aimed target took the damage
    ASSERT_TRUE(cannon->bullet);
    h.Step(3);
    EXPECT_EQ(cannon->bullet->_tAgent, between);
    EXPECT_DOUBLE_EQ(between->cHP, 100);
    // The drawn length (to the hull in between) sets the tiling.
    glm::vec4 st = cannon->bullet->_mat->vectors["_MainTex_ST"];
    EXPECT_NEAR(st.x, cannon->bullet->matDist / 100.0f, 1e-5f);
    EXPECT_LT(cannon->bullet->matDist, 10.0f);
    EXPECT_NEAR(st.z, std::fmod(-8.0f * engine::Time::time(), 1.0f), 1e-4f);
    EXPECT_LE(st.z, 0.0f);
}

TEST_F(Beams, ABeamThatLosesItsTargetStopsTheShipsLasersAFifthOfASecondLater) {
    auto* target = Hull("target", {0, 0, 20}, 1, 1000);
    cannon->Fire(5.0f, engine::Physics::AllLayers, ship, 1, target, 0);
    ship->_laserFireOn = true;
    h.Step();
    ASSERT_TRUE(cannon->_isFire);
    engine::Destroy(target->sceneObject());
    h.StepSeconds(0.1f);
    EXPECT_TRUE(cannon->_isFire);
    EXPECT_FLOAT_EQ(cannon->bullet->matDist, 700.0f);
    h.StepSeconds(0.2f);
    EXPECT_FALSE(cannon->_isFire);
    EXPECT_FALSE(ship->_laserFireOn);
    h.Step();
    EXPECT_EQ(Count<LaserBullet>(), 0);
}

TEST_F(Beams, ABeamWithAnEmptySpanIsDrawnWithTheCurvesAtTheStart) {
    auto* target = Hull("target", {0, 0, 20}, 1, 1000);
    cannon->Fire(0.0f, engine::Physics::AllLayers, ship, 1, target, 0);
    EXPECT_FLOAT_EQ(cannon->bullet->TimeShare(engine::Time::time() + 3), 0.0f);
    h.Step();
    // The template's width curve starts at 0.2 of 0.35.
    EXPECT_NEAR(cannon->bullet->laserBullet->startWidth, 0.35f * 0.2f, 1e-5f);
}

}  // namespace
}  // namespace gametest
