/*
 * Keeps the two rosters of a battle and estimates the damage of a single blow. Init empties the
 * rosters, SetAttackerList and SetCounterList append to them, and UpdateAllHP then runs over both.
 * The estimate does not use the rosters: AssessDamage works from the records of two ships and
 * changes neither.
 */
#include "game/data/GameSimulData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Pref.h"
#include "game/data/PrefStandard.h"
#include "game/data/SpaceUnitData.h"
#include "game/units/GridMover.h"

namespace QXPackage::Vorlane {

void GameSimulData::Init() {
    ModelStable<GameSimulData>::Init();
    _attackerList.clear();
    _counterList.clear();
    if (auto options = Pref<PrefStandard>::Instance()) {
        options->detailedBattleScene = 0;
        _isSimulation = options->detailedBattleScene > 0;
    }
}

bool GameSimulData::isSimulation() {
    auto self = Instance();
    return self && self->_isSimulation;
}

void GameSimulData::setIsSimulation(bool on) {
    if (auto self = Instance()) self->_isSimulation = on;
}

void GameSimulData::SetAttackerList(GridMover* unit, int32_t order) {
    _attackerList.push_back({unit, order});
}

void GameSimulData::SetCounterList(GridMover* unit, int32_t order) {
    _counterList.push_back({unit, order});
}

// Each unit is updated against the first unit of the opposite roster, so the order of insertion
// decides the opponent. Both rosters must be filled first, as front() on an empty vector is
// undefined.
void GameSimulData::UpdateAllHP() {
    if (_attackerList.empty() || _counterList.empty()) {
        engine::Log::Error("GameSimulData.UpdateAllHP: a roster is empty");
        return;
    }
    GridMover* firstCounter = _counterList.front()._attacker.get();
    GridMover* firstAttacker = _attackerList.front()._attacker.get();
    for (auto& entry : _attackerList)
        if (auto* unit = entry._attacker.get()) unit->UpdateHP(firstCounter);
    for (auto& entry : _counterList)
        if (auto* unit = entry._attacker.get()) unit->UpdateHP(firstAttacker);
}

int32_t GameSimulData::DefenceAgainst(const SpaceUnitData& unit, WeaponType weapon) {
    switch (weapon) {
        case WeaponType::Pulse:
            return unit.DefPulse();
        case WeaponType::Missile:
            return unit.DefMissile();
        case WeaponType::Beam:
            return unit.DefBeam();
        default:
            return unit.Def();
    }
}

// This is the dealer's own defence against the target's first weapon; AssessDamage uses it as the
// dealer's power in a counter-attack.
float GameSimulData::AtkDefence(const SpaceUnitData& dealer, const SpaceUnitData& target) {
    return float(DefenceAgainst(dealer, target.FirstWeapon()));
}

float GameSimulData::DefDefence(const SpaceUnitData& dealer, const SpaceUnitData& target) {
    return float(DefenceAgainst(target, dealer.FirstWeapon()));
}

int32_t GameSimulData::AssessDamage(GridMover* dealer, GridMover* target, bool isCounter) const {
    if (!dealer || !target) return 0;
    auto a = dealer->GetShipInfo();
    auto b = target->GetShipInfo();
    if (!a || !b) return 0;
    return AssessDamage(*a, *b, isCounter, target->_armorBonus, target->_gasBonus);
}

// The dealer's share of the combined strength scales its power. With power 10, defence 10, full
// hit points and no bonus, a and b are both 10, giving 10 * 0.5 * 2.5 = 12.5. Both bonuses raise b
// to 22.5 and the damage falls to about 7.7, returned as 8.
int32_t GameSimulData::AssessDamage(const SpaceUnitData& dealer, const SpaceUnitData& target, bool isCounter,
                                    bool targetArmorBonus, bool targetGasBonus) {
    float power = isCounter ? AtkDefence(dealer, target) : float(dealer.Pow());
    WeaponType weapon = dealer.FirstWeapon();
    auto weak = target.weakness();
    // Power counts in the share and again in the product, so a weakness adds more than half: the
    // 12.5 above becomes 15 * 0.6 * 2.5 = 22.5.
    if (std::find(weak.begin(), weak.end(), weapon) != weak.end()) power = power * 1.5f;

    // A unit without maximum hit points has no strength (rather than dividing by zero).
    float a = dealer._tempHP > 0 ? (power * float(dealer._hp)) / float(dealer._tempHP) : 0.0f;
    float d = DefDefence(dealer, target);
    float armour = targetArmorBonus ? 1.5f : 1.0f;
    float gas = targetGasBonus ? 1.5f : 1.0f;
    float b = target._tempHP > 0 ? ((d * armour) * gas * float(target._hp)) / float(target._tempHP) : 0.0f;
    // Two strengths of zero would make the share 0 / 0.
    if (a + b == 0.0f) return 0;
    float damage = (power * (a / (a + b))) * 2.5f;
    if (!std::isfinite(damage)) return 0;
    // In the default rounding mode halves go to the even number: 12.5 gives 12 and 13.5 gives 14.
    return int32_t(std::nearbyint(damage));
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::GameSimulData) {
    type.BaseType<QXPackage::ModelStable<>>();
}
