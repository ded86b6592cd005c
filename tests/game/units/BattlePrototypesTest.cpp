// The battle scene's prototype actors: the boss that picks its target once
// every ship that engaged it has reported twice and holds fire while its craft
// are out, and the missile platform that wanders (pick, turn, fly, wait 5 s)
// and fires missiles that do no damage.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/resources/Resources.h"
#include "game/units/BossAgent.h"
#include "game/units/MissileAgent.h"
#include "game/units/MissileBullet.h"
#include "game/units/PulseBullet.h"

namespace gametest {
namespace {

class BattlePrototypes : public BattleFixture {
protected:
    template <class A>
    A* Actor(const std::string& name, glm::vec3 at, int team) {
        auto* o = engine::SceneObject::Create(name);
        o->transform()->setPosition(at);
        auto* c = o->AddComponent<engine::CapsuleCollider>();
        c->radius = 0.8f;
        c->height = 2.4f;
        auto* a = o->AddComponent<A>();
        a->_teamID = team;
        a->cHP = a->mHP = 100;
        return a;
    }
    static engine::LoadedObject Fx(const std::string& path) {
        return engine::LoadedObject::Template(engine::Resources::LoadTemplate(path));
    }
};

TEST_F(BattlePrototypes, TheBossTargetsOnlyOnceEveryAttackerHasReportedTwice) {
    auto* boss = Actor<BossAgent>("boss", {0, 0, 0}, 1);
    auto* a = Actor<ShipAgent>("a", {0, 0, -10}, 0);
    auto* b = Actor<ShipAgent>("b", {5, 0, -10}, 0);
    EXPECT_FALSE(boss->SetAttackShip(a));
    EXPECT_FALSE(boss->SetAttackShip(b));
    EXPECT_TRUE(h.log.Contains("boss set a"));
    EXPECT_FALSE(boss->SetAttackShip(a));  // b has reported only once
    EXPECT_FALSE(h.log.Contains("boss / "));
    EXPECT_TRUE(boss->SetAttackShip(b));
    EXPECT_TRUE(h.log.Contains("boss / 2"));
    ASSERT_NE(boss->GetTargetTf(), nullptr);
    EXPECT_TRUE(boss->GetTargetTf() == a->transform() || boss->GetTargetTf() == b->transform());
    EXPECT_EQ(boss->_attackShip.size(), 2u);
}

TEST_F(BattlePrototypes, TheBossHoldsFireWhileAsManyCraftAsItsFireTimeAreOut) {
    auto* boss = Actor<BossAgent>("boss", {0, 0, 0}, 1);
    auto* foe = Actor<ShipAgent>("foe", {0, 0, 15}, 0);
    boss->_isMissile = boss->_isPulse = true;
    boss->_mBullect = Fx("Object/BattleFx/Missile");
    boss->_pBullect = Fx("Object/BattleFx/Pulse");
    boss->SetTarget(foe);
    boss->_fireTime = 2;
    boss->_fireCoolTime = 0.5f;
    auto* craft1 = Actor<ShipAgent>("craft1", {2, 0, 0}, 1);
    auto* craft2 = Actor<ShipAgent>("craft2", {4, 0, 0}, 1);
    struct Case {
        std::vector<Agent*> out, outNew;
        bool fires;
    } cases[] = {
        {{craft1, craft2}, {}, false},  // as many craft as the fire time
        {{}, {craft1, craft2}, false},  // the same in the new list
        {{craft1}, {craft2}, true},
    };
    for (auto& c : cases) {
        boss->_interShipList.assign(c.out.begin(), c.out.end());
        boss->_interShipListNew.assign(c.outNew.begin(), c.outNew.end());
        boss->_ShootingTime = 0;
        boss->FireTime(0.6f);
        EXPECT_EQ(boss->_ShootingTime > 0, c.fires);
        EXPECT_EQ(Count<MissileBullet>() > 0, c.fires);
        EXPECT_EQ(Count<PulseBullet>() > 0, c.fires);
    }
    EXPECT_EQ(boss->cartridge, 0);  // no cartridge is used
}

TEST_F(BattlePrototypes, TheMissilePlatformWandersAndItsMissilesDoNoDamage) {
    auto* p = Actor<MissileAgent>("platform", {0, 0, 0}, 1);
    p->_moveAngle = 5;
    p->_angleSpeed = 4;
    p->_speed = 10;
    p->_range = 5;
    p->_mBullect = Fx("Object/BattleFx/Missile");
    h.Step();
    EXPECT_EQ(p->_state, MissileAgent::TurnToPoint);
    glm::vec3 point = p->_pointPos;
    EXPECT_LE(glm::length(point), 20.0f);
    EXPECT_EQ(point.y, 0.0f);
    for (int i = 0; i < 600 && p->_state == MissileAgent::TurnToPoint; ++i) h.Step();
    ASSERT_EQ(p->_state, MissileAgent::FlyToPoint);
    for (int i = 0; i < 600 && p->_state == MissileAgent::FlyToPoint; ++i) h.Step();
    ASSERT_EQ(p->_state, MissileAgent::Wait);
    EXPECT_FLOAT_EQ(p->_currentWaitTime, 5.0f);
    h.StepSeconds(4.9f);
    EXPECT_EQ(p->_state, MissileAgent::Wait);
    h.StepSeconds(0.2f);
    EXPECT_NE(p->_state, MissileAgent::Wait);

    // A foe within range is found by the sphere overlap and shot at without harm.
    auto* foe = Actor<ShipAgent>("foe", p->transform()->position() + glm::vec3(0, 0, 3), 0);
    p->_fireCoolTime = 0.1f;
    h.Step();
    ASSERT_EQ(p->GetTargetTf(), foe->transform());
    h.StepSeconds(0.5f);
    auto missiles = engine::FindObjectsOfType<MissileBullet>();
    ASSERT_FALSE(missiles.empty());
    for (auto* m : missiles) EXPECT_EQ(m->atk, 0);
}

}  // namespace
}  // namespace gametest
