/*
 * Runs two jobs side by side in each update: a four-state wander between random points, and a
 * search-and-fire loop that does not depend on the wander state. Without a target the agent only
 * looks for one; with a target it counts up to the next shot, fires, and then tests whether to
 * keep the target. Both turning methods refresh _rollRotation from the current position just
 * before they call TurnTowards.
 */
#include "game/units/MissileAgent.h"

#include <cmath>

#include "engine/reflect/TypeRegistry.h"
#include "game/units/LaserCannon.h"
#include "game/units/MissileBullet.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

void MissileAgent::OnUpdate(float deltaTime, float, float, float) {
    switch (_state) {
        case PickPoint:
            _pointPos = GameController::RandomVector3();
            _state = TurnToPoint;
            break;
        case TurnToPoint:
            Move_Curve2(deltaTime);
            if (CheckMove()) _state = FlyToPoint;
            break;
        case FlyToPoint:
            Move_Linear(deltaTime);
            // The heading is corrected while flying, at five times the rate used for the turn
            // before take-off.
            Move_Curve3(deltaTime);
            if (SearchPoint()) {
                _state = Wait;
                _currentWaitTime = 5;
            }
            break;
        case Wait:
            _currentWaitTime -= deltaTime;
            if (_currentWaitTime < 0) _state = PickPoint;
            break;
        default:
            break;
    }
    if (!_targetTf) {
        CheckTarget();
        // A target found in this call is first fired at in a later one; _ShootingTime stands still
        // while there is no target.
        return;
    }
    FireTime(deltaTime);
    if (!SearchTarget()) {
        _isFire = false;
        _targetTf = nullptr;
    }
}

void MissileAgent::RedefineRollRatation2(float) {
    _movement = _pointPos - _myTf()->position();
    _rollRotation = LookRotation(_movement);
}

bool MissileAgent::Move_Curve2(float deltaTime) {
    RedefineRollRatation2(deltaTime);
    return TurnTowards(_angleSpeed * deltaTime);
}

bool MissileAgent::Move_Curve3(float deltaTime) {
    RedefineRollRatation2(deltaTime);
    return TurnTowards(_angleSpeed * deltaTime * 5);
}

bool MissileAgent::CheckMove() {
    engine::Transform* tf = _myTf();
    glm::vec3 v = _pointPos - tf->position();
    return std::fabs(SignedAngle(tf->forward(), v, tf->up())) < _moveAngle;
}

bool MissileAgent::CheckTarget() {
    colls = engine::Physics::OverlapSphere(_myTf()->position(), _range, mask);
    // The first other Agent in the list is taken, whatever its distance.
    for (auto* c : colls)
        if (auto* agent = c->sceneObject()->GetComponent<Agent>(); agent && agent != this) {
            SetTarget(agent);
            return true;
        }
    return false;
}

void MissileAgent::FireTime(float deltaTime) {
    _ShootingTime += deltaTime;
    if (_ShootingTime > _fireCoolTime) {
        // Subtracting instead of zeroing keeps the overshoot: with a cool time of 2, reaching 2.2
        // fires and leaves 0.2 towards the next shot. One call fires once at most.
        _ShootingTime -= _fireCoolTime;
        Fire();
    }
}

void MissileAgent::Fire() {
    engine::Transform* self = _myTf();
    engine::Transform* at = self;
    if (!_firePoints.empty()) {
        // Brings the index back into range, so a shortened list is not overrun. An empty slot
        // launches from the agent's own transform but still uses up its turn.
        if (_fireIndex < 0 || size_t(_fireIndex) >= _firePoints.size()) _fireIndex = 0;
        if (_firePoints[size_t(_fireIndex)]) at = _firePoints[size_t(_fireIndex)].get();
    }
    if (auto* shot = Spawn(_mBullect, at->position(), glm::quat(1, 0, 0, 0), "missile"))
        if (auto* missile = shot->GetComponent<MissileBullet>()) {
            missile->_teamID = _teamID;
            missile->SetTarget(0, self, _targetTf.get());
        }
    if (!_firePoints.empty()) _fireIndex = (_fireIndex + 1) % int32_t(_firePoints.size());
}

void MissileAgent::RetrunInterShip() {
    for (auto& craft : _interShipList) {
        if (!craft) continue;
        craft->SetTarget(this);
        craft->_state = 2;
        craft->_angleSpeed = 10;
    }
}

void MissileAgent::RemoveInterShip(Agent* agent) {
    // Entries that have become null are dropped on the same pass.
    std::erase_if(_interShipList, [agent](const engine::Ref<Agent>& a) { return !a || a.get() == agent; });
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::MissileAgent) {
    type.BaseType<QXPackage::Vorlane::Agent>();
}
