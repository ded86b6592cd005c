/*
 * Picks the boss's target and times its shots. SetAttackShip gathers the ships that report to it
 * and hands one of them to SetTarget; FireTime runs the cool-down and calls Fire, which aims at
 * the resulting _targetTf. The craft lists link to this through their sizes, which hold back fire
 * in FireTime, so a craft that has gone still counts until RemoveInterShip erases its entry.
 */
#include "game/units/BossAgent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/units/Bullet.h"
#include "game/units/LaserCannon.h"
#include "game/units/MissileBullet.h"
#include "game/units/ShipAI.h"
#include "game/units/ShipPhysics.h"
#include "game/units/TeamColorSet.h"

namespace QXPackage::Vorlane {

bool BossAgent::CheckTarget() {
    colls = engine::Physics::OverlapSphere(_myTf()->position(), _range, maskCheck);
    // The first agent in the overlap's order wins; distance plays no part. The boss skips itself
    // because its own colliders can lie inside the sphere.
    for (auto* c : colls)
        if (auto* agent = c->sceneObject()->GetComponent<Agent>(); agent && agent != this) {
            SetTarget(agent);
            return true;
        }
    return false;
}

// Returns true once a target was drawn. With ships A and B reporting A, B, A, B, the first three
// calls return false, as at least one count is still 0; the fourth draws. Later reports from
// either draw again, while a newcomer starts at 0 and blocks the draw until its second report.
bool BossAgent::SetAttackShip(Agent* agent) {
    engine::Log::Info(sceneObject()->name() + " set " + (agent ? agent->sceneObject()->name() : "null"));
    auto it = std::find_if(_attackShip.begin(), _attackShip.end(),
                           [agent](auto& e) { return e.first.get() == agent; });
    if (it != _attackShip.end())
        it->second = 1;
    else
        _attackShip.emplace_back(agent, 0);
    for (auto& [ship, reports] : _attackShip)
        if (reports == 0) return false;
    engine::Log::Info(sceneObject()->name() + " / " + std::to_string(_attackShip.size()));
    int pick = engine::Random::Shared().Range(0, int(_attackShip.size()));
    SetTarget(_attackShip[size_t(pick)].first.get());
    return true;
}

void BossAgent::RetrunInterShip() {
    for (auto& craft : _interShipList) {
        if (!craft) continue;
        craft->SetTarget(this);
        craft->_state = 2;
        craft->_angleSpeed = 10;
    }
}

void BossAgent::RemoveInterShip(Agent* agent) {
    // Entries whose craft is gone are erased along with the named one, so passing null clears just
    // those.
    std::erase_if(_interShipList, [agent](const engine::Ref<Agent>& a) { return !a || a.get() == agent; });
}

void BossAgent::FireTime(float deltaTime) {
    // While its craft are out (as many as its fire time, or more), the boss holds its fire.
    if (_fireTime <= float(_interShipList.size()) || _fireTime <= float(_interShipListNew.size())) return;
    _ShootingTime += deltaTime;
    if (_ShootingTime > _fireCoolTime) {
        // Subtracting keeps the overshoot: with a cool-down of 0.5, a total of 0.6 fires and
        // leaves 0.1. One call fires once at most, so the surplus of a long frame carries over to
        // the next ones.
        _ShootingTime -= _fireCoolTime;
        Fire();
    }
    LaserLogic(deltaTime, mask, 0);
}

void BossAgent::Fire() {
    engine::Transform* self = _myTf();
    if (_isMissile) {
        engine::Transform* at = self;
        if (!_firePoints.empty()) {
            // Restarts at 0 if the list has shrunk below the index. An empty slot fires from the
            // boss's own position but still uses its turn: three points go 0, 1, 2, 0.
            if (_fireIndex < 0 || size_t(_fireIndex) >= _firePoints.size()) _fireIndex = 0;
            if (_firePoints[size_t(_fireIndex)]) at = _firePoints[size_t(_fireIndex)].get();
            _fireIndex = (_fireIndex + 1) % int32_t(_firePoints.size());
        }
        if (auto* shot = Spawn(_mBullect, at->position(), glm::quat(1, 0, 0, 0), "missile"))
            if (auto* missile = shot->GetComponent<MissileBullet>()) {
                // The shot compares this team with its target's to accept a hit, so it must be set
                // before the shot's first update.
                missile->_teamID = _teamID;
                missile->SetTarget(_devideAtk, self, _targetTf.get());
            }
    }
    if (_isPulse) {
        glm::quat look =
            _targetTf ? LookRotation(_targetTf->position() - self->position()) : self->rotation();
        if (auto* shot = Spawn(_pBullect, self->position(), look, "pulse shot"))
            if (auto* pulse = shot->GetComponent<Bullet>()) {
                pulse->SetTarget(_devideAtk, self, _targetTf.get());
                pulse->_teamID = _teamID;
            }
    }
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::BossAgent) {
    type.BaseType<QXPackage::Vorlane::Ship>();
}
