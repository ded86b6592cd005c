// A battle-scene ship: an actor bound to a map unit of the battle roster and
// the index of its target in the other side's list. It answers the scene's
// three events (ready, attack runs, counter runs) by flying its runs, arms its
// cartridge when a run's opening turn is done, and carries the run flags that
// the turn controller polls to end each phase.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"
#include "game/data/AttackOrder.h"
#include "game/data/GameEnums.h"
#include "game/units/Agent.h"

namespace QXPackage::Vorlane {

class ShipAI;
class ShipPhysics;
class TeamColorSet;

class Ship : public Agent {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.Ship";
    static constexpr float WINGMAN_OFFSET = 30;

    engine::Ref<Ship> PortWingman;
    engine::Ref<Ship> StarboardWingman;
    engine::Ref<ShipAI> _aiInput;
    engine::Ref<ShipPhysics> _physics;
    ShipType Type = ShipType::None;
    int32_t AggroLevel = 0;
    double _devideAtk = 0;
    int32_t _no = 0;
    int32_t cartridge = 0;
    engine::Ref<TeamColorSet> _teamColorSet;
    AttackOrder _order;
    int32_t _laserMul = 1;
    bool _ingAttack = false;
    bool _ingDeffence = false;

    ShipAI* AIController() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Init(const AttackOrder& order);
    void Ready();
    void Attack(int a);
    void Deffence(int a);
    virtual void SetCartridge(int a, bool isCounter);
    void SetAttack(bool a) { _ingAttack = a; }
    void SetDeffence(bool a) { _ingDeffence = a; }
    bool IsAttack() const { return _ingAttack; }
    bool IsDeffence() const { return _ingDeffence; }
    // Makes every collider from parent down a trigger, but on objects that carry a Ship.
    static void EnableTriggersInChildren(engine::Transform* parent);

    // The layers of the two sides.
    static int ShipLayer();
    static int EnemyShipLayer();

    template <class V>
    void Fields(V& v) {
        Agent::Fields(v);
        v("_teamColorSet", _teamColorSet);
    }

private:
    // One run: target the ship at `slot` of `list`, fly, and arm the cartridge after the turn.
    void StartRun(bool counter);
    bool _listening = false;
};

}  // namespace QXPackage::Vorlane
