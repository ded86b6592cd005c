/*
 * Composes a ship's stats once, in the constructor, and then adjusts them during play. The _temp
 * fields hold the composed values and the _add fields the gain per promotion; RecordKill turns
 * kills into promotions through LevelUp, which adds those gains. Planet factors are kept apart in
 * _powBonus and _defBonus and multiplied in only when a combat value is read, so moving between
 * planets never alters the stored stats. Names, weapons, terrain rights and other design traits
 * are read from the ShipModel row on each call. Changes to hit points are announced through
 * GameState events.
 */
#include "game/data/SpaceUnitData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "framework/ModelStable.h"
#include "framework/Pref.h"
#include "game/data/EnumText.h"
#include "game/data/GameContext.h"
#include "game/data/GameState.h"
#include "game/data/ModuleData.h"
#include "game/data/PlanetData.h"
#include "game/data/PlayerScores.h"
#include "game/data/PrefGame.h"
#include "game/data/ShipModel.h"
#include "game/data/Tech.h"
#include "game/data/UnitData.h"
#include "game/data/UserData.h"
#include "game/units/GridMover.h"

namespace QXPackage::Vorlane {

namespace {

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int32_t Round(float v) {
    return int32_t(std::nearbyint(v));
}

}  // namespace

// Team 0 takes its stats from the hangar design and its modules, any other team from the design
// row at the map level. The three rates start at 1, so a unit left without stats by an early
// return still has neutral factors.
SpaceUnitData::SpaceUnitData(ShipType type, int32_t teamID, int32_t saveID)
    : _type(type), _teamID(teamID), _powBonus(1.0f), _defBonus(1.0f), _saleRate(1.0f), _saveID(saveID) {
    auto tuning = Pref<PrefGame>::Instance();
    auto user = UserData::Instance;
    if (!tuning || !user) {
        engine::Log::Error("SpaceUnitData: no tuning or saved progress to compose the stats from");
        return;
    }
    if (teamID != 0) {
        _no = user->GetEquippedEnemyShip(type, teamID, GameContext::_gameMode);
        auto state = ModelStable<GameState>::Instance();
        _level = state ? state->_mapLevel : 0;
        // A missing row has been logged by GetShip already; the stats then stay 0.
        if (auto row = ShipModel::GetShip(type, _no)) {
            // The start rate scales the grown stat: at a rate of 0.5, a row value of 45 gives 22.5
            // and so 22. Movement is taken unscaled.
            _tempHP = Round(tuning->_startRate * float(row->GetHP(_level)));
            _tempPow = Round(tuning->_startRate * float(row->GetPow(_level)));
            _tempDef = Round(tuning->_startRate * float(row->GetDef(_level)));
            _tempMove = row->_move;
        }
    } else if (auto design = user->GetEquipment(type)) {
        _level = design->_level;
        _no = design->_no;
        _tempHP = design->Hp();
        _tempPow = design->Pow();
        _tempDef = design->Def();
        _tempMove = design->Move();
        ModuleContents sum = ModuleData::GetTotalModuleContents(design->_moduleList);
        // Module bonuses are fractions on top of the design's own value: 0.25 on 200 hit points
        // gives 250.
        if (sum._hp > 0) _tempHP = Round((sum._hp + 1) * float(_tempHP));
        if (sum._damage > 0) _tempPow = Round((sum._damage + 1) * float(_tempPow));
        // Thrust is added as movement points, not applied as a fraction.
        if (sum._thrust > 0) _tempMove += Round(sum._thrust);
        // The weapon defences start from the general defence before its own module bonus.
        if (sum._defenceBeam > 0) _defBeam = Round((sum._defence + (sum._defenceBeam + 1)) * float(_tempDef));
        if (sum._defenceMissile > 0)
            _defMissile = Round((sum._defence + (sum._defenceMissile + 1)) * float(_tempDef));
        if (sum._defencePulse > 0)
            _defPulse = Round((sum._defence + (sum._defencePulse + 1)) * float(_tempDef));
        // This must follow the weapon defences, which already include the general bonus. With
        // defence 100, a general bonus of 0.1 and a beam bonus of 0.2, beam defence is 130 and
        // general defence 110; raising _tempDef earlier would make the beam value 143.
        if (sum._defence > 0) _tempDef = Round((sum._defence + 1) * float(_tempDef));
        // A shipyard bonus of 0.2 makes the rate 0.8; other ship types keep 1.
        if (type == ShipType::Warden && sum._shipyard > 0) _saleRate = 1 - sum._shipyard;
    } else {
        engine::Log::Errorf("SpaceUnitData: no design for {} in this game", EnumText(type));
    }
    // The gains come from the finished stats, so module bonuses raise them too: at a rate of 0.1,
    // an attack of 250 gains 25 per promotion.
    float g = type == ShipType::Warden ? tuning->_wardenUpgrade : tuning->_growthRate;
    _addHP = Round(g * float(_tempHP));
    _addPow = Round(g * float(_tempPow));
    _addDef = Round(g * float(_tempDef));
}

// Null when no row has this type and number. Each failed call logs an error, and the getters below
// answer with an empty value, 0 or false instead of failing.
std::shared_ptr<ShipModel> SpaceUnitData::Model() const {
    return ShipModel::GetShip(_type, _no);
}

std::string SpaceUnitData::Name() const {
    auto row = Model();
    return row ? row->GetName() : "";
}

std::string SpaceUnitData::Desc() const {
    auto row = Model();
    return row ? row->GetDesc() : "";
}

std::vector<WeaponType> SpaceUnitData::weaponType() const {
    auto row = Model();
    return row ? row->_weaponType : std::vector<WeaponType>{};
}

std::vector<WeaponType> SpaceUnitData::weakness() const {
    auto row = Model();
    return row ? row->_weakness : std::vector<WeaponType>{};
}

WeaponType SpaceUnitData::FirstWeapon() const {
    auto row = Model();
    return row ? row->FirstWeapon() : WeaponType::None;
}

ShipActionType SpaceUnitData::ShipAction() const {
    auto row = Model();
    return row ? row->_shipActionType : ShipActionType::None;
}

int32_t SpaceUnitData::Fov() const {
    auto row = Model();
    return row ? row->_fov : 0;
}

int32_t SpaceUnitData::DeployAllies() const {
    auto row = Model();
    return row ? row->_deployAllies : 0;
}

std::shared_ptr<engine::Sprite> SpaceUnitData::Icon() const {
    auto row = Model();
    return row ? row->_icon : nullptr;
}

std::shared_ptr<engine::Sprite> SpaceUnitData::WideIcon() const {
    auto row = Model();
    return row ? row->_iconWide : nullptr;
}

std::string SpaceUnitData::Template() const {
    auto row = Model();
    return row ? row->_template : "";
}

std::string SpaceUnitData::BattleTemplate() const {
    auto row = Model();
    return row ? row->_battleTemplate : "";
}

std::string SpaceUnitData::BattleSecondaryTemplate() const {
    auto row = Model();
    return row ? row->_battleSecondaryTemplate : "";
}

bool SpaceUnitData::canMoveOnRock() const {
    auto row = Model();
    return row && row->_canMoveOnRock;
}

bool SpaceUnitData::canMoveOnIce() const {
    auto row = Model();
    return row && row->_canMoveOnIce;
}

bool SpaceUnitData::canMoveOnGas() const {
    auto row = Model();
    return row && row->_canMoveOnGas;
}

int32_t SpaceUnitData::Pow() const {
    return Round(_powBonus * float(_tempPow));
}

int32_t SpaceUnitData::Def() const {
    return Round(_defBonus * float(_tempDef));
}

int32_t SpaceUnitData::DefPulse() const {
    // A stored 0 means no module raised this defence, so the general one stands in; the planet
    // factor applies either way.
    return Round(_defBonus * float(_defPulse == 0 ? _tempDef : _defPulse));
}

int32_t SpaceUnitData::DefMissile() const {
    return Round(_defBonus * float(_defMissile == 0 ? _tempDef : _defMissile));
}

int32_t SpaceUnitData::DefBeam() const {
    return Round(_defBonus * float(_defBeam == 0 ? _tempDef : _defBeam));
}

int32_t SpaceUnitData::Move() const {
    return _tempMove + (Tech::IsLearned(TechType::Rock_3, _teamID) ? 1 : 0);
}

int32_t SpaceUnitData::Range() const {
    auto row = Model();
    return (row ? row->_range : 0) + CheckAttackRange();
}

int32_t SpaceUnitData::CheckAttackRange() const {
    // Only the first weapon counts, so a tech for a later weapon in the list adds nothing.
    switch (FirstWeapon()) {
        case WeaponType::Pulse:
            return Tech::IsLearned(TechType::Rock_b2, _teamID) ? 1 : 0;
        case WeaponType::Missile:
            return Tech::IsLearned(TechType::Comet_b2, _teamID) ? 1 : 0;
        case WeaponType::Beam:
            return Tech::IsLearned(TechType::Star_b2, _teamID) ? 1 : 0;
        default:
            return 0;
    }
}

void SpaceUnitData::LevelUp(int32_t levels) {
    _upgrade += levels;
    auto tuning = Pref<PrefGame>::Instance();
    int64_t perLevel = tuning ? tuning->_combatLevelUp : 0;
    // The product is taken in 64 bits so that many levels cannot overflow it.
    RaiseScore(PlayerScores(_teamID, ScoreType::Combat, _currentGrid, int64_t(levels) * perLevel));
    _tempDef += levels * _addDef;
    _tempHP += levels * _addHP;
    _tempPow += levels * _addPow;
    // Current hit points rise by the same amount as the maximum, so the damage taken stays the
    // same: 30 of 100 with a gain of 10 becomes 50 of 120 after two levels.
    _hp += levels * _addHP;
    GridMover* unit = UnitOnCell();
    // Raised after the stats have changed, so listeners read the new values. The unit is null when
    // the cell holds none or no progress is loaded.
    GameState::_OnShipPromotionLevelUp.Raise(unit);
    GameState::_OnShipHpChange.Raise(unit);
}

void SpaceUnitData::RecordKill(int32_t kills) {
    _kills += kills;
    if (_type == ShipType::Warden) return;  // promoted through its flagship planet
    auto tuning = Pref<PrefGame>::Instance();
    int32_t maxLevel = tuning ? tuning->_shipMaxPromotionLevel : 0;
    // Every five kills in total earn one promotion, so 12 kills earn 2. Without tuning the maximum
    // is 0 and nobody is promoted.
    int32_t earned = _kills / 5;
    // Only the levels still owed are added: 25 kills earn 5, but with a maximum of 3 and 2 already
    // held, LevelUp gets 1.
    if (_upgrade < maxLevel && _upgrade < earned) LevelUp(std::min(earned, maxLevel) - _upgrade);
}

void SpaceUnitData::HealByPercentage(float rate) {
    // The rate is a fraction of the maximum, not of what is left: with a maximum of 200, a rate of
    // 0.25 takes 100 to 150, and 170 stops at 200.
    _hp = std::min(_tempHP, Round(float(_tempHP) * rate + float(_hp)));
    GameState::_OnShipHpChange.Raise(UnitOnCell());
}

void SpaceUnitData::ApplyPlanetBoost() {
    // Both factors go back to 1 first, so that nothing from the previous planet lingers when the
    // new cell has none.
    _powBonus = 1.0f;
    _defBonus = 1.0f;
    auto user = UserData::Instance;
    if (!user) return;
    int32_t planetId = user->GetGridInfo(_currentGrid)->_planetID;
    if (planetId > 0) ApplyPlanetBoost(user->GetPlanetData(planetId).get());
}

void SpaceUnitData::ApplyPlanetBoost(const PlanetData* planet) {
    // Without a planet the factors stay as they are; only the overload without arguments resets
    // them.
    if (!planet) return;
    int32_t owner = planet->_teamID;
    if (owner == _teamID) {
        _powBonus = planet->_atkBoost;
        _defBonus = planet->_defBoost;
    } else if ((owner == 0 && _teamID > 0) || (_teamID == 0 && owner > 0)) {
        // Reached only between team 0 and a team above 0; a unit on the planet of another team
        // above 0 keeps its factors. The 0.8 penalty falls away once the unit's own team has
        // learned Comet_b1.
        float factor = Tech::IsLearned(TechType::Comet_b1, _teamID) ? 1.0f : 0.8f;
        _powBonus = factor;
        _defBonus = factor;
    }
}

void SpaceUnitData::ResetStat() {
    _upgrade = 0;
    _hp = _tempHP;
}

// Clears the per-turn marks only; _isDeploy is left alone.
void SpaceUnitData::ResetAction() {
    _isMove = false;
    _isAttack = false;
    _isAction = false;
}

// The pointer is borrowed from the grid cell and may be null. The lookup goes by _currentGrid, so
// that must match the unit's place on the map before a change is announced.
GridMover* SpaceUnitData::UnitOnCell() const {
    auto user = UserData::Instance;
    return user ? user->GetGridInfo(_currentGrid)->_unitInfo.get() : nullptr;
}

}  // namespace QXPackage::Vorlane
