// The damage of one hit: 2.5 x P x A / (A + B) in single precision, rounded half
// to even, with weakness, counter-fire, weapon-matched defences and the target's
// armour and gas bonuses.
#include <gtest/gtest.h>

#include "game/data/SpaceUnitData.h"
#include "tests/game/GameFixture.h"

using namespace gametest;

// Each test builds unit records with Unit, whose _type and _no pick one of the four designs that
// SetUp adds. The weapon and the weaknesses come from the design, while power, defence and hit
// points come from the record. A test that needs a weakness therefore changes the Cruiser design
// itself, and one that needs a matched defence or a bonus sets it on the record.
class Damage : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        NewGame(1);
        Ship(ShipType::Fighter, 1, 100, 20, 20, {WeaponType::Pulse});
        Ship(ShipType::Cruiser, 1, 100, 20, 20, {WeaponType::Missile});
        Ship(ShipType::Patrol, 1, 100, 20, 20, {WeaponType::BeamInferno});
        Ship(ShipType::Observer, 1, 100, 20, 20, {WeaponType::Beam});
    }

    // The current hit points go into _hp and the maximum into _tempHP. The weapon-matched defences
    // stay unset, and the wanted numbers below show that the general defence in _tempDef then
    // counts.
    static SpaceUnitData Unit(ShipType type, int pow, int def, int hp = 100, int maxHp = 100) {
        SpaceUnitData u;
        u._type = type;
        u._no = 1;
        u._tempPow = pow;
        u._tempDef = def;
        u._hp = hp;
        u._tempHP = maxHp;
        // The defence bonus is a factor (50 x 0.8 = 40 further down), so 1 keeps the given figures
        // as they are.
        u._powBonus = u._defBonus = 1;
        return u;
    }
};

// Each row is checked twice: against the formula worked out here in the same single precision, and
// against a number worked out by hand. A slip in either one shows up as a difference.
TEST_F(Damage, FormulaCases) {
    struct Case {
        const char* what;
        int dealerPow, dealerHp, targetDef, targetHp;
        bool weakness, armour, gas;
        int want;
    };
    const Case cases[] = {
        {"equal and unhurt", 20, 100, 20, 100, false, false, false, 25},      // 20 x 0.5 x 2.5
        {"weakness", 20, 100, 20, 100, true, false, false, 45},               // 30 x 0.6 x 2.5
        {"armour", 20, 100, 20, 100, false, true, false, 20},                 // 20 x 0.4 x 2.5
        {"dealer at half health", 20, 50, 20, 100, false, false, false, 17},  // round(16.67)
        {"target at half health", 20, 100, 20, 50, false, false, false, 33},  // 20 x 20/30 x 2.5 = 33.3
        {"no defence", 20, 100, 0, 100, false, false, false, 50},
        {"a quarter share", 10, 100, 30, 100, false, false, false, 6},  // 10 x 0.25 x 2.5 = 6.25
        {"half down to even", 2, 100, 2, 100, false, false, false, 2},  // 2.5
        {"half up to even", 6, 100, 6, 100, false, false, false, 8},    // 7.5
    };
    for (const Case& c : cases) {
        SpaceUnitData dealer = Unit(ShipType::Fighter, c.dealerPow, 0, c.dealerHp);
        SpaceUnitData target = Unit(ShipType::Cruiser, 0, c.targetDef, c.targetHp);
        // The design outlives the row, so a weakness left from the row before would spoil the next
        // one: "armour" would give 30 x 0.5 x 2.5 = 37.5, rounded to 38, instead of 20.
        ShipModel::GetShip(ShipType::Cruiser, 1)->_weakness.clear();
        if (c.weakness) ShipModel::GetShip(ShipType::Cruiser, 1)->_weakness = {WeaponType::Pulse};
        float p = float(c.dealerPow) * (c.weakness ? 1.5f : 1.0f);
        // Health scales A but not P. At half health P stays 20 and A is 10, so the hit is 20 x
        // 10/30 x 2.5 = 16.67.
        float a = p * float(c.dealerHp) / 100.0f;
        float b = float(c.targetDef) * (c.armour ? 1.5f : 1.0f) * (c.gas ? 1.5f : 1.0f) * float(c.targetHp) /
                  100.0f;
        // In the default rounding mode nearbyint takes a half to the even neighbour, 2.5 to 2 and
        // 7.5 to 8. std::round would make 3 of the first.
        int computed = int(std::nearbyint(p * (a / (a + b)) * 2.5f));
        int got = GameSimulData::AssessDamage(dealer, target, false, c.armour, c.gas);
        EXPECT_EQ(got, computed) << c.what;
        EXPECT_EQ(got, c.want) << c.what;
    }
}

TEST_F(Damage, ArmourAndGasBonusesMultiply) {
    // B = 20 x 1.5 x 1.5 = 45: 20 x (20 / 65) x 2.5 = 15.38
    SpaceUnitData dealer = Unit(ShipType::Fighter, 20, 0);
    SpaceUnitData target = Unit(ShipType::Cruiser, 0, 20);
    EXPECT_EQ(GameSimulData::AssessDamage(dealer, target, false, true, true), 15);
    // Gas alone gives B = 20 x 1.5 = 30, so 20 x 20/50 x 2.5 = 20, the same as armour alone.
    EXPECT_EQ(GameSimulData::AssessDamage(dealer, target, false, false, true), 20);
}

// The dealer's weapon stands twice in the list but raises P only once, to 30. Counted twice, P
// would be 45 and the hit 45 x 45/65 x 2.5, about 78.
TEST_F(Damage, WeaknessCountsOnce) {
    ShipModel::GetShip(ShipType::Cruiser, 1)->_weakness = {WeaponType::Beam, WeaponType::Pulse,
                                                           WeaponType::Pulse};
    SpaceUnitData dealer = Unit(ShipType::Fighter, 20, 0);
    SpaceUnitData target = Unit(ShipType::Cruiser, 0, 20);
    EXPECT_EQ(GameSimulData::AssessDamage(dealer, target, false, false, false), 45);
}

TEST_F(Damage, CounterFireUsesTheDefenceAgainstTheAttackersWeapon) {
    // A cruiser attacked by a missile ship fires back with its missile defence.
    SpaceUnitData defender = Unit(ShipType::Fighter, 99, 10);
    defender._defMissile = 30;
    SpaceUnitData attacker = Unit(ShipType::Cruiser, 0, 20);
    EXPECT_FLOAT_EQ(GameSimulData::AtkDefence(defender, attacker), 30.0f);
    // P = 30, A = 30, B = the attacker's pulse defence 20: 30 x 0.6 x 2.5 = 45.
    EXPECT_EQ(GameSimulData::AssessDamage(defender, attacker, true, false, false), 45);
    // Without the counter-fire flag the same pair uses the defender's power of 99; with it, that
    // power plays no part.
    EXPECT_EQ(GameSimulData::AssessDamage(defender, attacker, false, false, false),
              206);  // 99 x 99/119 x 2.5 = 205.9
}

// The matched defence replaces the general one and is then multiplied by the bonus: 50, 60 and 40
// become 40, 48 and 32. Weapons with no defence of their own meet the general 20 x 0.8 = 16.
TEST_F(Damage, WeaponMatchedDefences) {
    SpaceUnitData target = Unit(ShipType::Cruiser, 0, 20);
    target._defBeam = 40;
    target._defPulse = 50;
    target._defMissile = 60;
    target._defBonus = 0.8f;
    EXPECT_EQ(GameSimulData::DefenceAgainst(target, WeaponType::Pulse), 40);
    EXPECT_EQ(GameSimulData::DefenceAgainst(target, WeaponType::Missile), 48);
    EXPECT_EQ(GameSimulData::DefenceAgainst(target, WeaponType::Beam), 32);
    for (WeaponType w :
         {WeaponType::BeamInferno, WeaponType::BeamLowInferno, WeaponType::MultipleMissile, WeaponType::None})
        EXPECT_EQ(GameSimulData::DefenceAgainst(target, w), 16) << int(w);
    // An inferno beam meets the general defence, not the beam defence.
    SpaceUnitData inferno = Unit(ShipType::Patrol, 20, 0);
    SpaceUnitData beam = Unit(ShipType::Observer, 20, 0);
    EXPECT_FLOAT_EQ(GameSimulData::DefDefence(inferno, target), 16.0f);
    EXPECT_FLOAT_EQ(GameSimulData::DefDefence(beam, target), 32.0f);
}

// When A and B are both zero the share A / (A + B) is 0/0, which has no usable value as an
// integer, so the result must be a plain 0. The cases reach that state through zero power and
// defence, zero health, and a zero maximum.
TEST_F(Damage, NoStrengthOnEitherSideDealsNothing) {
    SpaceUnitData dealer = Unit(ShipType::Fighter, 0, 0);
    SpaceUnitData target = Unit(ShipType::Cruiser, 0, 0);
    EXPECT_EQ(GameSimulData::AssessDamage(dealer, target, false, false, false), 0);
    SpaceUnitData dead = Unit(ShipType::Fighter, 20, 0, 0);
    SpaceUnitData deadTarget = Unit(ShipType::Cruiser, 0, 20, 0);
    EXPECT_EQ(GameSimulData::AssessDamage(dead, deadTarget, false, false, false), 0);
    // A record without maximum hit points has no strength instead of dividing by zero.
    SpaceUnitData blank = Unit(ShipType::Fighter, 20, 0, 0, 0);
    EXPECT_EQ(GameSimulData::AssessDamage(blank, target, false, false, false), 0);
    // Here only the target lacks a maximum, so B is 0 and the dealer gets the full share: 20 x 1 x
    // 2.5 = 50.
    EXPECT_EQ(GameSimulData::AssessDamage(Unit(ShipType::Fighter, 20, 0),
                                          Unit(ShipType::Cruiser, 0, 20, 0, 0), false, false, false),
              50);
}

// The overload for map units finds each record through the mover's _shipID in the user's
// _unitGridDic and takes the armour bonus from the target mover. A missing record or a null mover
// gives 0 damage.
TEST_F(Damage, MapUnitsBringTheirRecordsAndBonuses) {
    auto simul = std::make_shared<GameSimulData>();
    simul->Init();
    auto dealerRecord = std::make_shared<SpaceUnitData>(Unit(ShipType::Fighter, 20, 0));
    auto targetRecord = std::make_shared<SpaceUnitData>(Unit(ShipType::Cruiser, 0, 20));
    user->_unitGridDic[1] = dealerRecord;
    user->_unitGridDic[2] = targetRecord;
    auto* dealer = engine::SceneObject::Create("dealer")->AddComponent<GridMover>();
    auto* target = engine::SceneObject::Create("target")->AddComponent<GridMover>();
    dealer->_shipID = 1;
    target->_shipID = 2;
    EXPECT_EQ(simul->AssessDamage(dealer, target, false), 25);
    target->_armorBonus = true;
    EXPECT_EQ(simul->AssessDamage(dealer, target, false), 20);
    target->_shipID = 9;  // no record
    EXPECT_EQ(simul->AssessDamage(dealer, target, false), 0);
    EXPECT_EQ(simul->AssessDamage(nullptr, target, false), 0);
}

TEST_F(Damage, RostersAreEmptiedAndTheDetailedSceneStaysOff) {
    auto options = std::make_shared<PrefStandard>();
    options->Init();
    // Switched on before the simulation is set up, so the 0 expected below has to come from the
    // calls in between.
    options->detailedBattleScene = 1;
    auto simul = std::make_shared<GameSimulData>();
    simul->_isSimulation = true;
    simul->SetAttackerList(nullptr, 0);
    simul->Init();
    EXPECT_TRUE(simul->_attackerList.empty());
    EXPECT_EQ(options->detailedBattleScene, 0);
    EXPECT_FALSE(GameSimulData::isSimulation());
    simul->UpdateAllHP();  // empty rosters: logged, nothing else
    EXPECT_TRUE(h.log.HasErrors());
}
