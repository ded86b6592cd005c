/*
 * Binds a battle ship to its map unit and takes it through attack and counter runs. Init copies
 * the unit's strength, side, health and weapon kinds, and OnEnable subscribes to the
 * GameController events. Attack and Deffence filter those events by side and pass on to StartRun,
 * which finds the target by its slot, raises a run flag and starts the flight. Once ShipAI has
 * turned the ship, its callback calls SetCartridge, which settles the damage of each shot.
 */
#include "game/units/Ship.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/data/GameSimulData.h"
#include "game/data/SpaceUnitData.h"
#include "game/units/GridMover.h"
#include "game/units/LaserCannon.h"
#include "game/units/ShieldComp.h"
#include "game/units/ShipAI.h"
#include "game/units/ShipAgent.h"
#include "game/units/ShipPhysics.h"
#include "game/units/TeamColorSet.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {
namespace {

// Finds the layer by name, or else names one: first the fallback number, then the lowest unnamed
// layer from 8 up, and 0 if none is left. If 8 carries another name and 9 and 10 are unnamed,
// "Ship" takes 9, and a later "eShip" finds 9 used and takes 10.
int NamedLayer(const std::string& name, int fallback) {
    int layer = engine::LayerMask::NameToLayer(name);
    if (layer >= 0) return layer;
    if (engine::LayerMask::LayerToName(fallback).empty()) {
        engine::LayerMask::SetLayerName(fallback, name);
        return fallback;
    }
    for (int i = 8; i < engine::LayerMask::LayerCount; ++i)
        if (engine::LayerMask::LayerToName(i).empty()) {
            engine::LayerMask::SetLayerName(i, name);
            return i;
        }
    return 0;
}

}  // namespace

int Ship::ShipLayer() {
    return NamedLayer("Ship", 8);
}

int Ship::EnemyShipLayer() {
    return NamedLayer("eShip", 9);
}

ShipAI* Ship::AIController() const {
    return _aiInput.get();
}

void Ship::Awake() {
    if (!_aiInput) _aiInput = GetComponent<ShipAI>();
    if (!_physics) _physics = GetComponent<ShipPhysics>();
    if (!_teamColorSet) _teamColorSet = GetComponent<TeamColorSet>();
}

void Ship::OnEnable() {
    auto* controller = GameController::Instance();
    // _listening prevents a second subscription. It stays false while there is no controller, so a
    // later OnEnable can still subscribe.
    if (!controller || _listening) return;
    controller->onReadySimule += QXListener<>(this, &Ship::Ready);
    controller->onAttackSimule += QXListener<int32_t>(this, &Ship::Attack);
    controller->onDeffenceSimule += QXListener<int32_t>(this, &Ship::Deffence);
    _listening = true;
}

void Ship::OnDisable() {
    auto* controller = GameController::Instance();
    if (!controller || !_listening) return;
    controller->onReadySimule -= QXListener<>(this, &Ship::Ready);
    controller->onAttackSimule -= QXListener<int32_t>(this, &Ship::Attack);
    controller->onDeffenceSimule -= QXListener<int32_t>(this, &Ship::Deffence);
    _listening = false;
}

void Ship::Init(const AttackOrder& order) {
    _order = order;
    GridMover* mover = order._attacker.get();
    auto unit = mover ? mover->GetShipInfo() : nullptr;
    // Without a map unit only _order has been stored; the stats, layer and weapon flags keep their
    // earlier values.
    if (!unit) {
        engine::Log::Warning("battle: " + sceneObject()->name() + " has no map unit");
        return;
    }
    ATK = unit->Pow();
    _no = unit->_no;
    _teamID = mover->_teamID;
    Type = unit->_type;
    sceneObject()->setLayer(_teamID == 0 ? ShipLayer() : EnemyShipLayer());
    // The mask holds the other side's layer as a bit: with the default numbers, a team 0 ship on
    // layer 8 gets 1 << 9, which is 512.
    if (auto* self = dynamic_cast<ShipAgent*>(this))
        self->mask = 1 << (_teamID == 0 ? EnemyShipLayer() : ShipLayer());
    mHP = unit->_tempHP;
    cHP = unit->_hp;
    if (_teamColorSet) {
        if (Type == ShipType::Warden)
            _teamColorSet->SetTeamWarden(_teamID);
        else
            _teamColorSet->SetTeam(_teamID);
    }
    _isMissile = _isPulse = _isLaser = false;
    // A unit with a secondary battle template counts as a carrier here, and its pulse weapons
    // leave _isPulse false.
    bool carrier = !unit->BattleSecondaryTemplate().empty();
    for (WeaponType w : unit->weaponType()) {
        switch (w) {
            case WeaponType::Pulse:
                _isPulse = !carrier;
                break;
            case WeaponType::Missile:
            case WeaponType::MultipleMissile:
                _isMissile = true;
                break;
            case WeaponType::Beam:
                _isLaser = true;
                // _laserMul later sets the shot count of a run. If a unit lists several beam
                // weapons, the last one in the list decides.
                _laserMul = 1;
                break;
            case WeaponType::BeamInferno:
                _isLaser = true;
                _laserMul = 3;
                break;
            case WeaponType::BeamLowInferno:
                _isLaser = true;
                _laserMul = 2;
                break;
            default:
                break;
        }
    }
}

void Ship::Ready() {
    if (_aiInput) _aiInput->MoveToReady();
}

void Ship::Attack(int a) {
    if (!_order._attacker) {
        engine::Log::Info("버그 : " + sceneObject()->name());
        return;
    }
    // Every subscribed ship hears the event, so it must pick out its own side. A negative order
    // means that the ship has no target slot and stays out of the run.
    if (a != _order._attacker->_teamID || _order.order < 0) return;
    StartRun(false);
}

void Ship::Deffence(int a) {
    if (!_order._attacker) {
        engine::Log::Info("버그 : " + sceneObject()->name());
        return;
    }
    if (a != _order._attacker->_teamID || _order.order < 0) return;
    StartRun(true);
}

void Ship::StartRun(bool counter) {
    auto* controller = GameController::Instance();
    if (!controller) return;
    auto& list = counter ? controller->_playerList : controller->_enemyList;
    // The slot may lie past the end of the list, and the cast gives null for an entry that is not
    // a Ship; both count as having no target.
    Ship* target =
        size_t(_order.order) < list.size() ? dynamic_cast<Ship*>(list[size_t(_order.order)].get()) : nullptr;
    if (!target || target->destroyed()) {
        // Its target fell earlier in the scene: this ship sits the run out.
        engine::Log::Info("battle: " + sceneObject()->name() + " has no target left in slot " +
                          std::to_string(_order.order));
        return;
    }
    // The flag goes up before the flight starts and comes down in ShipAI::BookEndAttack after it.
    if (counter)
        _ingDeffence = true;
    else
        _ingAttack = true;
    SetTarget(target);
    if (!_aiInput) return;
    // Beam ships get 4, 8 or 12 shots for a _laserMul of 1, 2 or 3; the others get 10.
    int shots = _isLaser ? _laserMul * 4 : 10;
    engine::Ref<Ship> self(this);
    // The callback comes only after the opening turn, and the ship may be gone by then, so it
    // holds a Ref and tests it.
    _aiInput->MoveToHorizenVer3(target, [self, shots, counter](bool) {
        if (self) self->SetCartridge(shots, counter);
    });
}

void Ship::SetCartridge(int a, bool isCounter) {
    cartridge = a;
    Ship* target = _targetTf ? _targetTf->sceneObject()->GetComponent<Ship>() : nullptr;
    auto simul = GameSimulData::Instance();
    // The damage is assessed between the two map units, so both ships need their attacker.
    // Otherwise ATK keeps the value it had.
    if (simul && target && _order._attacker && target->_order._attacker)
        ATK = simul->AssessDamage(_order._attacker.get(), target->_order._attacker.get(), isCounter);
    // The run's damage is shared out over its shots: an ATK of 120 over 12 shots gives 10 each. A
    // count of 0 or less gives 0 instead of a division by zero.
    _devideAtk = a > 0 ? ATK / a : 0;
}

void Ship::EnableTriggersInChildren(engine::Transform* parent) {
    if (!parent) return;
    auto* obj = parent->sceneObject();
    if (!obj->GetComponent<Ship>()) {
        if (auto* s = obj->GetComponent<engine::SphereCollider>()) s->isTrigger = true;
        if (auto* c = obj->GetComponent<engine::CapsuleCollider>()) c->isTrigger = true;
        if (auto* b = obj->GetComponent<engine::BoxCollider>()) b->isTrigger = true;
    }
    // The walk goes on below an object that carries a Ship, although that object's own colliders
    // were passed over.
    for (auto* child : parent->children()) EnableTriggersInChildren(child);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::Ship) {
    type.BaseType<QXPackage::Vorlane::Agent>();
}
