// The rosters of the current battle and the game's single damage rule. A hit
// deals 2.5 x P x A / (A + B), where P is the dealer's power (its defence against
// the attacker's weapon when it fires back), A and B the two sides' strengths
// scaled by their remaining hit points: wounded units hit and defend more weakly.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/ModelStable.h"
#include "game/data/AttackOrder.h"
#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

class GridMover;
class SpaceUnitData;

class GameSimulData : public ModelStable<GameSimulData> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.GameSimulData";

    bool _isSimulation = false;              // battles shown in the detailed scene; off after Init
    std::vector<AttackOrder> _attackerList;  // entry 0 started the attack
    std::vector<AttackOrder> _counterList;   // entry 0 was attacked

    void Init() override;
    static bool isSimulation();
    static void setIsSimulation(bool on);

    void SetAttackerList(GridMover* unit, int32_t order);
    void SetCounterList(GridMover* unit, int32_t order);
    void UpdateAllHP();

    // The damage of one hit of dealer on target.
    int32_t AssessDamage(GridMover* dealer, GridMover* target, bool isCounter) const;
    // The same on the two records and the target unit's armour and gas bonuses.
    static int32_t AssessDamage(const SpaceUnitData& dealer, const SpaceUnitData& target, bool isCounter,
                                bool targetArmorBonus, bool targetGasBonus);
    // The dealer's defence against the target's first weapon.
    static float AtkDefence(const SpaceUnitData& dealer, const SpaceUnitData& target);
    // The target's defence against the dealer's first weapon.
    static float DefDefence(const SpaceUnitData& dealer, const SpaceUnitData& target);
    // A unit's defence against a weapon kind: pulse, missile and beam have their
    // own, every other kind meets the general defence.
    static int32_t DefenceAgainst(const SpaceUnitData& unit, WeaponType weapon);

    template <class V>
    void Fields(V& v) {
        v("_isSimulation", _isSimulation);
    }
};

}  // namespace QXPackage::Vorlane
