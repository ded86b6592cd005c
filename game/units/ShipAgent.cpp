/*
 * Paces a ship's weapons against its target and handles its damage and launched craft. While a
 * valid target and cartridges remain, OnUpdate calls FireTime, which times Fire and then runs
 * LaserLogic on a second timer. Both draw on the same cartridge count, so a missile leaves fewer
 * beams. Fire records launched craft in _interShipList for RetrunInterShip and RemoveInterShip.
 * Setup finds the shield and launch point that Damage and Fire use.
 */
#include "game/units/ShipAgent.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "framework/Audio.h"
#include "game/data/ShipCustomInfo.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/UnitData.h"
#include "game/data/UserData.h"
#include "game/units/Bullet.h"
#include "game/units/CombineMesh.h"
#include "game/units/GridMover.h"
#include "game/units/InterceptorAgent.h"
#include "game/units/LaserCannon.h"
#include "game/units/MissileBullet.h"
#include "game/units/PulseBullet.h"
#include "game/units/ShieldComp.h"
#include "game/units/ShipAI.h"
#include "game/units/ShipOutfit.h"
#include "game/units/ShipPhysics.h"
#include "game/units/TeamColorSet.h"

namespace QXPackage::Vorlane {

void ShipAgent::OnUpdate(float deltaTime, float, float, float) {
    if (ChackTarget() && cartridge > 0) FireTime(deltaTime);
}

// A target without an Agent still counts as valid; one whose Agent is destroyed does not.
bool ShipAgent::ChackTarget() {
    if (!_targetTf) return false;
    auto* agent = _targetTf->sceneObject()->GetComponent<Agent>();
    return !agent || !agent->destroyed();
}

void ShipAgent::FireTime(float deltaTime) {
    _ShootingTime += deltaTime;
    if (_ShootingTime > _fireCoolTime) {
        // Subtracting keeps the overshoot: with a 0.5 s cool time and 0.3 s frames, the second
        // frame reaches 0.6, fires and leaves 0.1. A long frame still fires only once.
        _ShootingTime -= _fireCoolTime;
        Fire();
    }
    LaserLogic(deltaTime, mask, _devideAtk);
}

namespace {

// The launch point in turn (the ship itself without any), advancing the index.
engine::Transform* NextFirePoint(std::vector<engine::Ref<engine::Transform>>& points, int32_t& index,
                                 engine::Transform* fallback) {
    if (points.empty()) return fallback;
    // The index outlives the call, so a list that has become shorter restarts it. Three points
    // give 0, 1, 2, 0; a null entry uses up its turn but launches from the fallback.
    if (index < 0 || size_t(index) >= points.size()) index = 0;
    engine::Transform* p = points[size_t(index)].get();
    index = (index + 1) % int32_t(points.size());
    return p ? p : fallback;
}

}  // namespace

// The weapon kinds are independent and each rechecks the count: with missile and pulse both set
// and one cartridge left, only the missile goes. A cartridge is spent even when Spawn returns
// nothing. Missiles and pulses advance the same _fireIndex.
void ShipAgent::Fire() {
    engine::Transform* self = _myTf();
    if (_isMissile && cartridge > 0) {
        Audio::PlayOneShotSpawning("missile", self->position());
        engine::Transform* at = NextFirePoint(_firePoints, _fireIndex, self);
        if (auto* shot = Spawn(_mBullect, at->position(), glm::quat(1, 0, 0, 0), "missile")) {
            if (auto* missile = shot->GetComponent<MissileBullet>()) {
                missile->_teamID = _teamID;
                missile->SetTarget(_devideAtk, self, _targetTf.get());
            }
        }
        cartridge -= 1;
    }
    if (_isPulse && cartridge > 0) {
        Audio::PlayOneShotSpawning("pulse", self->position());
        engine::Transform* at = NextFirePoint(_firePoints, _fireIndex, self);
        glm::quat look =
            _targetTf ? LookRotation(_targetTf->position() - self->position()) : self->rotation();
        if (auto* shot = Spawn(_pBullect, at->position(), look, "pulse shot")) {
            if (auto* pulse = shot->GetComponent<Bullet>()) {
                pulse->_teamID = _teamID;
                pulse->SetTarget(_devideAtk, self, _targetTf.get());
            }
        }
        cartridge -= 1;
    }
    if (_isInterceptor && cartridge > 0) {
        auto unit = _order._attacker ? _order._attacker->GetShipInfo() : nullptr;
        glm::quat look =
            _targetTf ? LookRotation(_targetTf->position() - self->position()) : self->rotation();
        engine::LoadedObject craftTemplate;
        // A carrier stands in the scene as its secondary model; its craft are the unit's battle model.
        if (unit && !unit->BattleTemplate().empty())
            craftTemplate =
                engine::LoadedObject::Template(engine::Resources::LoadTemplate(unit->BattleTemplate()));
        // With no attacker unit, or one that names no battle model, the craft comes from
        // _interceptor.
        if (!craftTemplate) craftTemplate = _interceptor;
        if (auto* craft = Spawn(craftTemplate, self->position(), look, "interceptor")) {
            if (auto* agent = craft->GetComponent<InterceptorAgent>()) {
                agent->_teamID = _teamID;
                agent->SetTarget(_devideAtk, this, _targetTf.get());
                _interShipList.push_back(agent);
                if (unit) InitInterceptor(craft->transform(), *unit, true);
            }
        }
        cartridge -= 1;
    }
}

void ShipAgent::StartBeam(LaserCannon* cannon, int beamMask, double dmg) {
    Audio::PlayOneShotSpawning("laser", _myTf()->position());
    Agent* target = _targetTf ? _targetTf->sceneObject()->GetComponent<Agent>() : nullptr;
    cannon->Fire(_laserFireTime, beamMask, this, dmg, target, _teamID);
    cartridge -= 1;
}

// One timer serves two phases. The first volley waits for _laserFireCoolTime; _laserFireOn then
// stays set here and volleys repeat by _laserFireTime. With 2 s and 3 s, beams start just after 2
// s, then about every 3 s.
void ShipAgent::LaserLogic(float deltaTime, int beamMask, double dmg) {
    if (!_isLaser) return;
    _LaserShootingTime += deltaTime;
    if (!_laserFireOn) {
        if (_LaserShootingTime <= _laserFireCoolTime) return;
        for (auto& cannon : _laserList)
            if (cannon && !cannon->_isFire && ChackTarget() && cartridge > 0)
                StartBeam(cannon.get(), beamMask, dmg);
        _LaserShootingTime = 0;
        _laserFireOn = true;
        return;
    }
    if (_LaserShootingTime <= _laserFireTime) return;
    if (cartridge <= 0) {
        StopFire();
        return;
    }
    // Each cannon costs its own cartridge, hence the check inside the loop: three cannons with two
    // cartridges give two beams, and the third is stopped if still firing.
    for (auto& cannon : _laserList) {
        if (!cannon) continue;
        if (ChackTarget() && cartridge > 0)
            StartBeam(cannon.get(), beamMask, dmg);
        else if (cannon->_isFire)
            cannon->StopLaser();
    }
    _LaserShootingTime = 0;
}

void ShipAgent::Damage(int id, double pow, engine::Transform* shooter, glm::vec3 pos) {
    if (_destroyed) return;
    if (_shield) _shield->OnCollision(pos);
    // The base call must precede the write-back, so that cHP already reflects the hit. The
    // fraction is dropped: 41.8 is stored as 41.
    Agent::Damage(id, pow, shooter, pos);
    if (_order._attacker)
        if (auto unit = _order._attacker->GetShipInfo()) unit->_hp = int32_t(std::trunc(cHP));
}

void ShipAgent::Setup() {
    _teamColorSet = GetComponent<TeamColorSet>();
    // An assigned shield is kept; otherwise the first direct child with a ShieldComp supplies it.
    for (auto* child : transform()->children())
        if (!_shield) _shield = child->sceneObject()->GetComponent<ShieldComp>();
    _firePoints.clear();
    if (auto* model = transform()->Find("model"))
        if (auto* fire = model->Find("pFire")) _firePoints.push_back(fire);
}

bool ShipAgent::FindTarget() {
    colls = engine::Physics::OverlapSphere(_myTf()->position(), _range, maskCheck);
    // Takes the first collider whose own object has an Agent, in the order the overlap returns
    // them, not the nearest.
    for (auto* c : colls)
        if (auto* agent = c->sceneObject()->GetComponent<Agent>()) {
            SetTarget(agent);
            return true;
        }
    return false;
}

void ShipAgent::RetrunInterShip() {
    for (auto& craft : _interShipList) {
        if (!craft) continue;
        craft->SetTarget(this);
        craft->_state = 2;
        craft->_angleSpeed = 10;
    }
}

void ShipAgent::RemoveInterShip(Agent* agent) {
    std::erase_if(_interShipList, [agent](const engine::Ref<Agent>& a) { return !a || a.get() == agent; });
}

void ShipAgent::InitInterceptor(engine::Transform* inst, const SpaceUnitData& data, bool useCustomize) {
    if (!inst) return;
    const std::string shipId = UnitData::GetShipId(data._type, data._no);
    bool customised = false;
    // Saved parts are used only for team 0, and only when the design has at least one.
    if (data._teamID == 0 && useCustomize) {
        std::shared_ptr<UnitData> design;
        auto* outfit = inst->sceneObject()->GetComponentInChildren<ShipOutfit>();
        auto user = UserData::Instance;
        if (user && user->CheckUnitData(shipId, design) && outfit && design->_partList &&
            !design->_partList->_parts.empty()) {
            outfit->_customInfo = design->_partList;
            outfit->PartsUpdate();
            customised = true;
        }
    }
    // Parts go on before combining, and a customised craft passes its own name: for ship id s1,
    // team 0 gives 0_s1 instead of s1.
    if (auto* combine = inst->sceneObject()->GetComponentInChildren<CombineMesh>())
        combine->CombineTransform(customised ? fmt::format("{}_{}", data._teamID, shipId) : shipId);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::ShipAgent) {
    using T = QXPackage::Vorlane::ShipAgent;
    type.BaseType<QXPackage::Vorlane::Ship>();
    type.Method("Setup", &T::Setup);
}
