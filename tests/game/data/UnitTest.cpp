// Units: stats from the design and its modules (player) or from the opponent's
// design and the map level, promotions by kills, healing, planet factors, and
// the movement and range techs.
#include <gtest/gtest.h>

#include "game/data/SpaceUnitData.h"
#include "game/data/UnitData.h"
#include "tests/game/GameFixture.h"

using namespace gametest;

// The tests run in a game with the player as side 0 and opponents 1 and 2. Some build a
// SpaceUnitData from type, team and save id, which works out its stats on the spot, so ship rows,
// designs and map level have to be set before the constructor runs. Others start from an empty
// record and set just the fields they need. The _temp fields hold the unit's full values, _hp the
// current hit points, the _add fields the growth per promotion, and the two bonus fields the
// planet factors applied when Pow() and Def() are read.
class Units : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        NewGame(2);
        Map(2);
    }

    // The player's design of a type in the current game's snapshot.
    std::shared_ptr<UnitData> Design(ShipType type, int no, int level,
                                     std::vector<ModuleContents> modules = {}) {
        // The design is stored under its ship type and replaces any earlier one for that type, so
        // a test has one design per type at a time and must call this before it builds the unit.
        auto design = std::make_shared<UnitData>(type, no, level);
        // The counter gives each module its own number (101, 102 and so on), so no two modules of
        // a design are the same item.
        int n = 0;
        for (const ModuleContents& c : modules)
            design->EquipmentModule(*Module(ModuleType::Pow, 100 + ++n, Point(1, 1), c), 0, 0);
        user->_equipmentStroy[type] = design;
        return design;
    }
};

TEST_F(Units, PlayerWardenTakesItsDesignAndModules) {
    // The row's base values are hp 200, pow 30 and def 40. Level 5 raises each by 40 percent,
    // which gives the 280, 42 and 56 used below.
    Ship(ShipType::Warden, 2, 200, 30, 40);
    ModuleContents hull, guns, shield, yard;
    // Module values are fractions on top of 1, so 0.25 means a factor of 1.25. Thrust is the
    // exception: it is rounded and added to the move as whole points.
    hull._hp = 0.25f;
    guns._damage = 0.1f;
    guns._thrust = 1.4f;
    shield._defence = 0.1f;
    shield._defenceBeam = 0.2f;
    yard._shipyard = 0.3f;
    Design(ShipType::Warden, 2, 5, {hull, guns, shield, yard});
    SpaceUnitData warden(ShipType::Warden, 0, 7);
    // Level 5: hp 200 + 80, pow 30 + 12, def 40 + 16.
    EXPECT_EQ(warden._no, 2);
    EXPECT_EQ(warden._level, 5);
    EXPECT_EQ(warden._tempHP, 350);  // 1.25 x 280
    EXPECT_EQ(warden._tempPow, 46);  // round(1.1 x 42 = 46.2)
    EXPECT_EQ(warden._tempMove, 4);  // 3 + round(1.4)
    // A bonus against one weapon adds to the general one before multiplying: 0.1 from the general
    // defence plus 1.2 for beams. The two factors are not multiplied with each other.
    EXPECT_EQ(warden._defBeam, 73);  // round((0.1 + 1.2) x 56 = 72.8)
    // With no module against missiles the special value stays 0, which is the sign for the getters
    // to use the general defence instead.
    EXPECT_EQ(warden._defMissile, 0);
    EXPECT_EQ(warden._tempDef, 62);  // round(1.1 x 56 = 61.6)
    EXPECT_FLOAT_EQ(warden._saleRate, 0.7f);
    // A Warden grows by the Warden factor 0.2.
    EXPECT_EQ(warden._addHP, 70);
    EXPECT_EQ(warden._addPow, 9);   // round(9.2)
    EXPECT_EQ(warden._addDef, 12);  // round(12.4)
    // The constructor works out the maximum but leaves the current hit points at 0; ResetStat
    // fills them. A unit used without that call would have no hit points.
    EXPECT_EQ(warden._hp, 0);
    EXPECT_EQ(warden._saveID, 7);
    warden.ResetStat();
    EXPECT_EQ(warden._hp, 350);
    EXPECT_EQ(warden.DefBeam(), 73);
    EXPECT_EQ(warden.DefPulse(), 62);  // falls back to the general defence
    EXPECT_EQ(warden.Pow(), 46);
}

TEST_F(Units, ModuleEdgeCases) {
    Ship(ShipType::Fighter, 1, 100, 10, 50);
    ModuleContents hull;
    hull._hp = 0.25f;
    ModuleContents shield;
    shield._defence = 0.1f;
    shield._defenceBeam = 0.2f;
    // Level 0 leaves the base values as they are: 100 hp with the hull module gives 125, with no
    // reduction for being below level 1.
    Design(ShipType::Fighter, 1, 0, {hull, shield});
    SpaceUnitData fighter(ShipType::Fighter, 0, 1);
    EXPECT_EQ(fighter._tempHP, 125);
    EXPECT_EQ(fighter._addHP, 12);  // round(12.5) = 12, half to even
    // (0.1 + 1.2) x 50 = 65, while the general defence gets only the 0.1: 1.1 x 50 = 55.
    EXPECT_EQ(fighter._defBeam, 65);
    EXPECT_EQ(fighter._tempDef, 55);
    EXPECT_EQ(fighter.DefBeam(), 65);
    EXPECT_EQ(fighter.DefPulse(), 55);
    EXPECT_FLOAT_EQ(fighter._saleRate, 1.0f);  // shipyard counts for a Warden only
}

TEST_F(Units, OpponentsBuildTheirDesignAtTheMapLevel) {
    Ship(ShipType::Cruiser, 1, 100, 20, 10);
    Ship(ShipType::Cruiser, 3, 300, 50, 25);
    // An opponent's unit takes its level from the map, and its stats are then scaled by the start
    // rate. For cruiser 3: 300 hp becomes 420 at level 5 and 210 after the rate of 0.5.
    state->_mapLevel = 5;
    tuning->_startRate = 0.5f;
    Side(1)->_equipUnit[ShipType::Cruiser] = 3;
    SpaceUnitData ship(ShipType::Cruiser, 1, 2);
    EXPECT_EQ(ship._no, 3);
    EXPECT_EQ(ship._level, 5);
    EXPECT_EQ(ship._tempHP, 210);  // 0.5 x 420
    EXPECT_EQ(ship._tempPow, 35);  // 0.5 x 70
    EXPECT_EQ(ship._tempDef, 18);  // 0.5 x 35 = 17.5, to even
    EXPECT_EQ(ship._tempMove, 3);
    // Growth also comes from the scaled value: 0.1 x 210 = 21.
    EXPECT_EQ(ship._addHP, 21);  // growth 0.1
    // Team 2 has no entry for the type: design 1.
    Side(2)->_equipUnit.erase(ShipType::Cruiser);
    SpaceUnitData other(ShipType::Cruiser, 2, 3);
    EXPECT_EQ(other._no, 1);
    // Design 1 has 100 hp, so 140 at level 5 and 70 after the start rate.
    EXPECT_EQ(other._tempHP, 70);  // 0.5 x 140
}

TEST_F(Units, EveryFifthKillPromotes) {
    SpaceUnitData ship;
    ship._type = ShipType::Patrol;
    ship._teamID = 1;
    ship._tempHP = ship._hp = 100;
    ship._addHP = 10;
    ship._addPow = 2;
    ship._addDef = 1;
    // The ship starts 40 points below its maximum, so the test can tell a promotion that raises
    // both values from one that heals the ship.
    ship._hp = 60;
    ship.RecordKill(4);
    EXPECT_EQ(ship._upgrade, 0);
    ship.RecordKill(1);
    EXPECT_EQ(ship._upgrade, 1);
    EXPECT_EQ(ship._tempHP, 110);
    // Maximum and current hit points both rise by _addHP: 100 to 110 and 60 to 70, which keeps the
    // gap of 40.
    EXPECT_EQ(ship._hp, 70);  // the damage taken stays
    EXPECT_EQ(ship._tempPow, 2);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0]._type, ScoreType::Combat);
    EXPECT_EQ(scores[0]._score, 11);
    // One hit crossing several thresholds promotes to the earned level, never past the maximum.
    ship.RecordKill(10);
    // 15 kills in all are three thresholds of five, so this one hit moves the ship from level 1 to
    // 3.
    EXPECT_EQ(ship._upgrade, 3);
    ship.RecordKill(20);
    EXPECT_EQ(ship._kills, 35);
    // 35 kills would earn level 7, but promotion stops at 4. Only the step from 3 to 4 is scored,
    // hence a single 11.
    EXPECT_EQ(ship._upgrade, 4);
    EXPECT_EQ(scores.back()._score, 11);  // one level of 11
    ship.RecordKill(5);
    EXPECT_EQ(ship._upgrade, 4);
    // Kills are still counted at the highest level, with no further promotion.
    EXPECT_EQ(ship._kills, 40);
}

TEST_F(Units, WardenKillsNeverPromote) {
    SpaceUnitData warden;
    warden._type = ShipType::Warden;
    // For any other ship 25 kills would cross five thresholds; here they are counted, but bring
    // neither a level nor a score.
    warden.RecordKill(25);
    EXPECT_EQ(warden._kills, 25);
    EXPECT_EQ(warden._upgrade, 0);
    EXPECT_TRUE(scores.empty());
}

TEST_F(Units, PromotionTellsTheScreensAboutTheUnitOnTheCell) {
    auto* unit = engine::SceneObject::Create("ship")->AddComponent<GridMover>();
    // The record does not know its scene object. The unit passed to the listeners is found through
    // the cell in _currentGrid, so both sides must agree on the cell.
    user->GetGridInfo(Point(1, 1))->_unitInfo = unit;
    std::vector<std::string> heard;
    GameState::_OnShipPromotionLevelUp += QXPackage::QXListener<GridMover*>(this, [&](GridMover* u) {
        EXPECT_EQ(u, unit);
        heard.push_back("promotion");
    });
    GameState::_OnShipHpChange += QXPackage::QXListener<GridMover*>(this, [&](GridMover* u) {
        EXPECT_EQ(u, unit);
        heard.push_back("hp");
    });
    // No hit points are set on this record, yet the hp notices are expected: they follow from the
    // calls, not from a value that really moved.
    SpaceUnitData ship;
    ship._currentGrid = Point(1, 1);
    ship.LevelUp(1);
    ship.HealByPercentage(0.1f);
    // The order matters: listeners hear of the promotion before any change of hit points.
    EXPECT_EQ(heard, (std::vector<std::string>{"promotion", "hp", "hp"}));
}

TEST_F(Units, HealingRoundsTheWholeSumAndStopsAtTheMaximum) {
    SpaceUnitData ship;
    ship._tempHP = 100;
    ship._hp = 80;
    // The share is taken from the maximum: 80 + 50 would be 130, cut to 100.
    ship.HealByPercentage(0.5f);
    EXPECT_EQ(ship._hp, 100);
    ship._tempHP = 25;
    ship._hp = 10;
    ship.HealByPercentage(0.1f);  // round(2.5 + 10) = 12
    EXPECT_EQ(ship._hp, 12);
    ship._hp = 11;
    // This case shows that the sum is rounded and not the healed part: 2.5 rounded alone would be
    // 2 and end at 13, whereas 13.5 rounds to 14.
    ship.HealByPercentage(0.1f);  // round(13.5) = 14
    EXPECT_EQ(ship._hp, 14);
}

TEST_F(Units, PlanetFactorsByOwner) {
    auto own = std::make_shared<PlanetData>(GridType::Planet, 0, Point(0, 0), 0);
    own->_teamID = 1;
    own->_atkBoost = 1.2f;
    own->_defBoost = 1.5f;
    auto players = std::make_shared<PlanetData>(GridType::Planet, 0, Point(1, 0), 0);
    players->_teamID = 0;
    auto neutral = std::make_shared<PlanetData>(GridType::Planet, 0, Point(2, 0), 0);
    auto otherOpponent = std::make_shared<PlanetData>(GridType::Planet, 0, Point(2, 0), 0);
    otherOpponent->_teamID = 2;

    SpaceUnitData ship;
    ship._teamID = 1;
    ship._tempPow = 20;
    ship._tempDef = 10;
    ship._powBonus = ship._defBonus = 1;
    // On a planet of its own side the unit takes over that planet's boosts: 20 x 1.2 = 24 attack
    // and 10 x 1.5 = 15 defence.
    ship.ApplyPlanetBoost(own.get());
    EXPECT_FLOAT_EQ(ship._powBonus, 1.2f);
    EXPECT_EQ(ship.Pow(), 24);
    EXPECT_EQ(ship.Def(), 15);
    ship.ApplyPlanetBoost(players.get());
    // On the player's planet an opponent's unit drops to a factor of 0.8 in both values: 20
    // becomes 16 and 10 becomes 8. The boosts from the earlier call are replaced, not multiplied.
    EXPECT_FLOAT_EQ(ship._powBonus, 0.8f);
    EXPECT_EQ(ship.Pow(), 16);
    EXPECT_EQ(ship.Def(), 8);
    Learn(1, TechType::Comet_b1);
    ship.ApplyPlanetBoost(players.get());
    // Comet_b1 lifts the penalty to a factor of 1 but gives no boost on a foreign planet.
    EXPECT_FLOAT_EQ(ship._defBonus, 1.0f);
    // Neutral planets and another opponent's planet leave the factors as they are.
    ship._powBonus = 0.5f;
    // The odd factor 0.5 is set beforehand so that a call which resets to 1 or 0.8 would be
    // noticed.
    ship.ApplyPlanetBoost(neutral.get());
    ship.ApplyPlanetBoost(otherOpponent.get());
    ship.ApplyPlanetBoost(nullptr);
    EXPECT_FLOAT_EQ(ship._powBonus, 0.5f);

    SpaceUnitData mine;
    mine._teamID = 0;
    mine._powBonus = 1;
    // The rule works both ways: the player's unit is weakened on an opponent's planet, and that
    // planet's own 1.2 does not help it.
    mine.ApplyPlanetBoost(own.get());
    EXPECT_FLOAT_EQ(mine._powBonus, 0.8f);
}

TEST_F(Units, PlanetFactorsFromTheCellUnderTheUnit) {
    auto planet = std::make_shared<PlanetData>(GridType::Planet, 0, Point(0, 0), 0);
    planet->_teamID = 0;
    user->_planetDic[3] = planet;
    user->GetGridInfo(Point(1, 0))->_planetID = 3;
    SpaceUnitData ship;
    ship._teamID = 2;
    // 0.3 is a value none of the rules produce, so the checks below prove that the factors were
    // set again.
    ship._powBonus = ship._defBonus = 0.3f;
    ship._currentGrid = Point(1, 0);
    // Without an argument the planet is looked up from the unit's cell, through the planet id
    // stored there and the player data's planet list.
    ship.ApplyPlanetBoost();
    EXPECT_FLOAT_EQ(ship._powBonus, 0.8f);
    ship._currentGrid = Point(-1, 0);  // no planet's territory
    ship.ApplyPlanetBoost();
    // Outside all territory this form goes back to 1. That differs from passing a null planet,
    // which leaves the factors alone.
    EXPECT_FLOAT_EQ(ship._powBonus, 1.0f);
}

TEST_F(Units, LearningComet_b1RecomputesTheSidesUnits) {
    auto planet = std::make_shared<PlanetData>(GridType::Planet, 0, Point(0, 0), 0);
    planet->_teamID = 0;
    user->_planetDic[3] = planet;
    user->GetGridInfo(Point(0, 0))->_planetID = 3;
    auto record = std::make_shared<SpaceUnitData>();
    record->_teamID = 1;
    record->_currentGrid = Point(0, 0);
    record->ApplyPlanetBoost();
    EXPECT_FLOAT_EQ(record->_powBonus, 0.8f);
    // The link between scene and data is the ship id: the record is stored under 5 and the unit on
    // the side's list carries _shipID 5. Without either half AddTech could not reach the record.
    user->_unitGridDic[5] = record;
    auto* unit = engine::SceneObject::Create("ship")->AddComponent<GridMover>();
    unit->_shipID = 5;
    unit->_teamID = 1;
    user->GetPlayData()->AddSpaceUnit(unit, 1);
    user->GetPlayData()->AddTech(TechType::Comet_b1, 1);
    // The test does not call ApplyPlanetBoost again; learning the tech through AddTech has to
    // update units already on the map.
    EXPECT_FLOAT_EQ(record->_powBonus, 1.0f);
}

TEST_F(Units, MovementAndRangeTechs) {
    Ship(ShipType::Patrol, 1, 10, 1, 1, {WeaponType::Pulse});
    Ship(ShipType::Cruiser, 1, 10, 1, 1, {WeaponType::Missile});
    Ship(ShipType::Fighter, 1, 10, 1, 1, {WeaponType::Beam});
    Ship(ShipType::Fighter2, 1, 10, 1, 1, {WeaponType::MultipleMissile, WeaponType::Missile});
    // Type and number must match one of the rows above, since the weapons come from the row, and
    // team 1 is the side that learns the techs.
    auto make = [](ShipType type) {
        SpaceUnitData s;
        s._type = type;
        s._no = 1;
        s._teamID = 1;
        s._tempMove = 3;
        return s;
    };
    SpaceUnitData pulse = make(ShipType::Patrol), missile = make(ShipType::Cruiser),
                  beam = make(ShipType::Fighter), multi = make(ShipType::Fighter2);
    EXPECT_EQ(pulse.Range(), 2);
    Learn(1, TechType::Rock_b2);
    Learn(1, TechType::Comet_b2);
    Learn(1, TechType::Star_b2);
    EXPECT_EQ(pulse.Range(), 3);
    EXPECT_EQ(missile.Range(), 3);
    EXPECT_EQ(beam.Range(), 3);
    // Its second weapon, Missile, would gain range from these techs, but its first has no such
    // tech, so the range stays 2.
    EXPECT_EQ(multi.Range(), 2);  // the first weapon decides
    // The range techs leave the movement alone; Rock_3 below adds one step.
    EXPECT_EQ(pulse.Move(), 3);
    Learn(1, TechType::Rock_3);
    EXPECT_EQ(pulse.Move(), 4);
}

TEST_F(Units, ActionFlags) {
    SpaceUnitData ship;
    ship._isMove = ship._isAttack = true;
    ship.EndAction();
    EXPECT_TRUE(ship._isAction);
    ship.ResetAction();
    // A new turn depends on all three flags being cleared, not just the one that EndAction sets.
    EXPECT_FALSE(ship._isMove || ship._isAttack || ship._isAction);
}
