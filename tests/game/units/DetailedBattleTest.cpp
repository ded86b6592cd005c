// The detailed battle scene from start to end: squads of a stage game (a
// flagship, a carrier, beams, missiles) spawned, flown through their runs and
// handed back to the map; both skips; the spawn rules and the single end.
#include <gtest/gtest.h>

#include <algorithm>

#include "BattleFixture.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/CustomPartInfo.h"
#include "game/data/ShipCustomInfo.h"
#include "game/data/ShipCustomParts.h"
#include "game/data/UnitData.h"
#include "game/units/CombineMesh.h"
#include "game/units/InterceptorAgent.h"
#include "game/units/LaserBullet.h"
#include "game/units/MissileBullet.h"
#include "game/units/PulseBullet.h"

namespace gametest {
namespace {

class DetailedBattle : public BattleFixture {
protected:
    // Team 0's flagship with a missile cruiser, a beam patrol and a carrier
    // beside it attacks team 1's pulse fighter with a beam observer and a
    // missile cruiser beside it.
    void Squads(int weakDefenderHp = 100) {
        // Every member within range of the other leader, so that no one is pruned.
        for (ShipType t : {ShipType::Warden, ShipType::Cruiser, ShipType::Patrol, ShipType::Fighter2,
                           ShipType::Fighter, ShipType::Observer})
            ShipModel::GetShip(t, 1)->_range = 4;
        attacker = Leader(ShipType::Warden, 0, {0, 0}, 300);
        Unit(ShipType::Cruiser, 0, {1, 0}, 100, 25);
        Unit(ShipType::Patrol, 0, {0, 1}, 100, 25);
        Unit(ShipType::Fighter2, 0, {-1, 0}, 100, 25);
        defender = Leader(ShipType::Fighter, 1, {2, 0}, weakDefenderHp);
        Unit(ShipType::Observer, 1, {3, 0}, 100);
        Unit(ShipType::Cruiser, 1, {2, 1}, 100);
    }
    void Start() {
        controller->SimulAttack(attacker, defender, [this] {
            ++callbacks;
            backBeforeCallback = Events("BACK");
        });
    }
    // The spawned battle ship of that type on one side.
    BattleShip* OnSide(const std::vector<engine::Ref<Agent>>& side, ShipType type) {
        for (auto& a : side) {
            auto* s = dynamic_cast<BattleShip*>(a.get());
            if (s && s->_order._attacker && s->_order._attacker->GetShipInfo()->_type == type) return s;
        }
        return nullptr;
    }
    static engine::Transform* Anchor(BattleShip* s) { return s->transform()->Find("model/aCustomize"); }
    static std::shared_ptr<engine::Mesh> Shown(BattleShip* s) {
        return s->transform()->Find("model")->sceneObject()->GetComponent<engine::MeshRenderer>()->mesh;
    }
    GridMover* attacker = nullptr;
    GridMover* defender = nullptr;
    int callbacks = 0;
    int backBeforeCallback = -1;
};

TEST_F(DetailedBattle, TwoSquadsFlyTheirRunsAndHandTheirHitPointsBack) {
    Squads(30);
    auto simul = GameSimulData::Instance();
    Start();
    EXPECT_TRUE(controller->_isMoveShip());
    ASSERT_GE(simul->_attackerList.size(), 2u);
    ASSERT_GE(simul->_counterList.size(), 2u);
    std::vector<int> before;
    for (auto& e : simul->_counterList) before.push_back(Hp(e._attacker.get()));
    int attackerHpBefore = 0;
    for (auto& e : simul->_attackerList) attackerHpBefore += Hp(e._attacker.get());

    h.StepSeconds(0.9f);
    EXPECT_FALSE(controller->startSimule);  // the scene opens 1 s after the call
    h.StepSeconds(0.2f);
    ASSERT_TRUE(controller->startSimule);
    EXPECT_EQ(Events("BATTLE"), 1);
    EXPECT_FALSE(mapCam->activeSelf());
    EXPECT_TRUE(battleCam->activeSelf());
    ASSERT_EQ(controller->_playerList.size(), simul->_attackerList.size());
    ASSERT_EQ(controller->_enemyList.size(), simul->_counterList.size());
    EXPECT_EQ(controller->_playerList[0]->sceneObject()->name(), "Atk0");
    EXPECT_EQ(controller->_enemyList[1]->sceneObject()->name(), "Def1");
    // The attacking flagship stands on its spawn point (fewer than eight ships).
    EXPECT_NEAR(controller->_playerList[0]->transform()->position().z, -36.0f, 0.2f);
    auto* flagship = dynamic_cast<BattleShip*>(controller->_playerList[0].get());
    ASSERT_NE(flagship, nullptr);
    EXPECT_EQ(flagship->sceneObject()->layer(), BattleShip::ShipLayer());
    EXPECT_EQ(controller->_enemyList[0]->sceneObject()->layer(), BattleShip::EnemyShipLayer());
    EXPECT_EQ(static_cast<ShipAgent*>(flagship)->mask, 1 << BattleShip::EnemyShipLayer());

    // Ready after the 3 s flight; the attack runs start with team 0.
    int attackRaised = -1;
    controller->onAttackSimule += QXPackage::QXListener<int32_t>(this, [&](int32_t t) { attackRaised = t; });
    ASSERT_TRUE(StepUntil([&] { return attackRaised >= 0; }, 5));
    EXPECT_EQ(attackRaised, 0);
    EXPECT_TRUE(flagship->_ingAttack);
    // Missiles, beams and the carrier's craft are seen during the runs.
    bool sawMissile = false, sawBeam = false, sawCraft = false, sawPulse = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            sawMissile |= Count<MissileBullet>() > 0;
            sawBeam |= Count<LaserBullet>() > 0;
            sawCraft |= Count<InterceptorAgent>() > 0;
            sawPulse |= Count<PulseBullet>() > 0;
            return Events("BACK") > 0;
        },
        60));
    EXPECT_TRUE(sawMissile);
    EXPECT_TRUE(sawBeam);
    EXPECT_TRUE(sawCraft);
    EXPECT_TRUE(sawPulse);

    // The end: one "BACK" before the callback, the map back, hit points taken over.
    EXPECT_EQ(Events("BATTLE"), 1);
    EXPECT_EQ(Events("BACK"), 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(backBeforeCallback, 1);
    EXPECT_FALSE(controller->startSimule);
    EXPECT_FALSE(controller->_isMoveShip());
    EXPECT_TRUE(mapCam->activeSelf());
    EXPECT_FALSE(battleCam->activeSelf());
    EXPECT_TRUE(controller->_playerList.empty());
    EXPECT_TRUE(controller->_enemyList.empty());
    h.Step(2);
    EXPECT_EQ(Count<BattleShip>(), 0);
    int damaged = 0;
    for (size_t i = 0; i < simul->_counterList.size(); ++i)
        if (Hp(simul->_counterList[i]._attacker.get()) < before[i]) ++damaged;
    EXPECT_GT(damaged, 0);
    // The weak defending leader fell on the map, credited to the attacking flagship.
    EXPECT_FALSE(defender->_isAlive);
    EXPECT_EQ(attacker->GetShipInfo()->_kills, 1);
    int attackerHpAfter = 0;
    for (auto& e : simul->_attackerList) attackerHpAfter += Hp(e._attacker.get());
    EXPECT_LT(attackerHpAfter, attackerHpBefore);  // the counter runs struck back

    // A skip after the end does nothing.
    GameController::SkipSimulation();
    GameController::SkipSimulation2();
    h.StepSeconds(1);
    EXPECT_EQ(Events("BACK"), 1);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(DetailedBattle, ThePlayersShipsWearTheirDesignsAndEveryModelIsMergedUnderItsKey) {
    for (const char* id : {"part_wing01", "part_head01"}) {
        auto row = std::make_shared<ShipCustomParts>();
        row->id = id;
        row->_template = std::string("Object/Part/") + id;
        Register(row);
    }
    // The player's cruiser design carries two parts, one mirrored; its patrol design none.
    auto cruiser = std::make_shared<UnitData>(ShipType::Cruiser, 1, 0);
    auto wing = std::make_shared<CustomPartInfo>("part_wing01", 0);
    wing->_mirrorX = true;
    cruiser->_partList->_parts = {wing, std::make_shared<CustomPartInfo>("part_head01", 1)};
    user->_spaceUnitAll[cruiser->_shipID] = cruiser;
    auto patrol = std::make_shared<UnitData>(ShipType::Patrol, 1, 0);
    user->_spaceUnitAll[patrol->_shipID] = patrol;
    CombineMesh::CleanCache();
    Squads();
    Start();
    h.StepSeconds(1.1f);
    ASSERT_TRUE(controller->startSimule);

    BattleShip* ours = OnSide(controller->_playerList, ShipType::Cruiser);
    BattleShip* theirs = OnSide(controller->_enemyList, ShipType::Cruiser);
    BattleShip* plain = OnSide(controller->_playerList, ShipType::Patrol);
    ASSERT_TRUE(ours && theirs && plain);
    EXPECT_EQ(Anchor(ours)->childCount(), 2);
    EXPECT_EQ(ours->transform()->Find("model/aCustomizeMirror")->childCount(), 1) << "the mirrored wing";
    EXPECT_EQ(Anchor(theirs)->childCount(), 0) << "an opponent shows the plain model";
    EXPECT_EQ(Anchor(plain)->childCount(), 0);

    auto& cache = CombineMesh::_cachedMesh;
    for (const char* key : {"0_ship_Cruiser_1", "ship_Cruiser_1", "ship_Patrol_1", "ship_Warden_1"})
        EXPECT_EQ(cache.count(key), 1u) << key;
    EXPECT_EQ(Shown(ours), cache["0_ship_Cruiser_1"]);
    EXPECT_EQ(Shown(theirs), cache["ship_Cruiser_1"]);
    EXPECT_EQ(Shown(plain), cache["ship_Patrol_1"]);
    // Hull and three part copies in one mesh against the hull alone.
    EXPECT_GT(Shown(ours)->vertices.size(), Shown(theirs)->vertices.size());
    EXPECT_FALSE(ours->transform()
                     ->Find("model/hull")
                     ->sceneObject()
                     ->GetComponent<engine::MeshRenderer>()
                     ->enabled());
}

TEST_F(DetailedBattle, SkippingAppliesThePredictionOnceAndEndsOnce) {
    Squads();
    auto simul = GameSimulData::Instance();
    Start();
    h.StepSeconds(1.1f);
    ASSERT_TRUE(controller->startSimule);
    std::vector<int32_t> attackers = controller->_attackerList, counters = controller->_counterList;
    GameController::SkipSimulation();
    GameController::SkipSimulation();
    GameController::SkipSimulation2();
    for (size_t i = 0; i < attackers.size(); ++i)
        EXPECT_EQ(Hp(simul->_attackerList[i]._attacker.get()), attackers[i]);
    for (size_t i = 0; i < counters.size(); ++i)
        EXPECT_EQ(Hp(simul->_counterList[i]._attacker.get()), counters[i]);
    EXPECT_EQ(Events("BACK"), 1);
    EXPECT_EQ(callbacks, 1);
    h.StepSeconds(2);
    EXPECT_EQ(Events("BACK"), 1);
    EXPECT_EQ(Count<BattleShip>(), 0);
}

TEST_F(DetailedBattle, TheSecondSkipUsesTheFormulaFromTheStartingHitPoints) {
    // One against one: the defender strikes back even when the strike leaves it at 0.
    attacker = Unit(ShipType::Cruiser, 0, {0, 0}, 100, 200);
    defender = Unit(ShipType::Fighter, 1, {1, 0}, 100, 20);
    auto simul = GameSimulData::Instance();
    Start();
    h.StepSeconds(1.1f);
    ASSERT_TRUE(controller->startSimule);
    EXPECT_EQ(controller->_counterList[0], 100 - 200);
    EXPECT_EQ(controller->_attackerList[0], 100);  // the prediction: a fallen defender strikes nobody
    int toDefender = simul->AssessDamage(attacker, defender, false);
    attacker->GetShipInfo()->_hp = 3;  // whatever the runs did so far is undone
    GameController::SkipSimulation2();
    EXPECT_EQ(Events("BACK"), 1);
    EXPECT_LE(Hp(defender), 0);
    EXPECT_EQ(Hp(defender), 100 - toDefender);
    // The fallen defender struck back, from the attacker's starting hit points.
    int after = Hp(attacker);
    attacker->GetShipInfo()->_hp = 100;
    EXPECT_EQ(after, 100 - simul->AssessDamage(defender, attacker, true));
    EXPECT_LT(after, 100);
}

TEST_F(DetailedBattle, TheFlagshipShiftsFiveForEveryFullSevenShipsAfterTheFirst) {
    struct Case {
        int ships;
        float shift;
    };
    for (Case c : {Case{1, 0}, Case{7, 0}, Case{8, 5}, Case{9, 5}, Case{14, 5}, Case{15, 10}}) {
        SCOPED_TRACE(c.ships);
        EXPECT_FLOAT_EQ(GameController::WardenSpawnShift(c.ships), c.shift);
    }
}

TEST_F(DetailedBattle, ShipsBeyondTheSpawnListStandInARowPastTheLastPoint) {
    auto& points = controller->_playerSpawnList;
    EXPECT_EQ(GameController::SpawnPosition(points, 2), points[2]->position());
    glm::vec3 last = points.back()->position();
    glm::vec3 first = GameController::SpawnPosition(points, points.size());
    glm::vec3 second = GameController::SpawnPosition(points, points.size() + 1);
    EXPECT_TRUE(h.log.Contains("no spawn point 7 of 7"));
    EXPECT_NE(first, last);
    EXPECT_NE(first, second);
    EXPECT_FLOAT_EQ(first.z, last.z);
    EXPECT_FLOAT_EQ(second.x - first.x, first.x - last.x);
    EXPECT_EQ(GameController::SpawnPosition({}, 0), glm::vec3(0));  // no points: a row from the origin
    EXPECT_EQ(GameController::SpawnPosition({}, 1), glm::vec3(6, 0, 0));
}

TEST_F(DetailedBattle, AMissingBattleTemplateLeavesAnEmptySlotAndTheSceneStillEndsOnce) {
    ShipModel::GetShip(ShipType::Observer, 1)->_battleTemplate = "Object/Battle/no_such_ship";
    attacker = Unit(ShipType::Fighter, 0, {0, 0}, 100);
    defender = Unit(ShipType::Observer, 1, {1, 0}, 100);
    Start();
    ASSERT_TRUE(StepUntil([&] { return Events("BACK") > 0; }, 30));
    EXPECT_TRUE(
        h.log.Contains("battle template 'Object/Battle/no_such_ship' of roster position 0 is missing"));
    EXPECT_EQ(Events("BACK"), 1);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(DetailedBattle, ABattleTemplateWithoutAShipIsNamedAndLeftOutAndTheSceneStillEndsOnce) {
    ShipModel::GetShip(ShipType::Observer, 1)->_battleTemplate = "Object/BattleFx/Explosion";
    attacker = Unit(ShipType::Fighter, 0, {0, 0}, 100);
    defender = Unit(ShipType::Observer, 1, {1, 0}, 100);
    Start();
    ASSERT_TRUE(StepUntil([&] { return Events("BACK") > 0; }, 30));
    EXPECT_TRUE(
        h.log.Contains("battle template 'Object/BattleFx/Explosion' of roster position 0 has no Ship"));
    EXPECT_EQ(Events("BACK"), 1);
    EXPECT_EQ(callbacks, 1);
}

}  // namespace
}  // namespace gametest
