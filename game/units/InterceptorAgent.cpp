/*
 * Flies a launched craft by the value of _state: 0 approaches a point near the target, 1 weaves
 * and fires, 2 returns to the carrier, 3 is the end. SetTarget comes first, since it supplies the
 * carrier, the rounds and the approach point. OnUpdate then moves the craft and changes the state,
 * but Fire also changes it, in the middle of an update, when the last round is gone. The steering
 * methods share _movement and _rollRotation, which are refreshed before each turn.
 */
#include "game/units/InterceptorAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "game/units/Bullet.h"
#include "game/units/LaserCannon.h"
#include "game/units/ShieldComp.h"
#include "game/units/ShipAI.h"
#include "game/units/ShipPhysics.h"
#include "game/units/TeamColorSet.h"

namespace QXPackage::Vorlane {

void InterceptorAgent::SetTarget(double atk, ShipAgent* mothership, engine::Transform* target) {
    _mothership = mothership;
    cartridge = 10;
    _devideAtk = atk / 10;
    float size = 1;
    if (target)
        if (auto* capsule = target->sceneObject()->GetComponent<engine::CapsuleCollider>())
            size = std::max(capsule->radius, capsule->height) * target->lossyScale().x;
    // A capsule of radius 2 and height 5 at scale 2 gives size 10 and range 12, so the approach
    // point lies up to 12 units off on x and on z. Without a capsule the size stays 1.
    _range = size * 1.2f;
    _targetTf = target;
    auto& random = engine::Random::Shared();
    if (target) {
        glm::quat look = LookRotation(target->position() - _myTf()->position());
        // The yaw is applied after the look rotation, so the craft leaves up to 90 degrees to
        // either side of the target.
        _myTf()->setRotation(look *
                             glm::angleAxis(glm::radians(random.Range(-90.0f, 90.0f)), glm::vec3(0, 1, 0)));
        _gap =
            target->position() + glm::vec3(random.Range(-_range, _range), 0, random.Range(-_range, _range));
    }
}

void InterceptorAgent::SetCartridge(int a, bool) {
    cartridge = a;
    // Zero rounds give zero damage instead of a division by zero.
    _devideAtk = a > 0 ? ATK / a / 10 : 0;
}

void InterceptorAgent::OnUpdate(float deltaTime, float, float, float) {
    // After losing its target the craft turns to its carrier and already runs state 2 in this same
    // update. With no live carrier it explodes here.
    if (!ChackTarget()) {
        if (_mothership && !_mothership->destroyed()) {
            Agent::SetTarget(_mothership.get());
            _state = 2;
        } else {
            _state = 3;
            SpawnEffect(_exPos, sceneObject(), _myTf()->position(), "explosion");
            _destroyed = true;
            engine::Destroy(sceneObject());
            return;
        }
    }
    switch (_state) {
        case 0:
            Move_Linear(deltaTime);
            Move_Curve3(deltaTime);
            if (SearchTarget()) {
                Audio::PlayOneShotSpawning("pulse", _myTf()->position());
                _state = 1;
                _stateTime = 0;
                // A random starting phase keeps several craft from weaving in step; the swing
                // itself starts at 0.
                _addHeight = engine::Random::Shared().Range(-1.0f, 1.0f);
                _currentHeight = 0;
                _isFire = true;
            }
            break;
        case 1:
            _stateTime += deltaTime;
            Move_Linear(deltaTime);
            Move_Curve2(deltaTime);
            FireTime(deltaTime);
            // FireTime may just have spent the last round and set state 2. Without the check for
            // 1, a failed search would send the empty craft back to its approach.
            if (_state == 1 && !SearchTarget()) {
                _state = 0;
                _isFire = false;
            }
            break;
        case 2: {
            Move_Linear(deltaTime);
            Move_Curve(deltaTime);
            glm::vec3 p = _myTf()->position();
            float targetY = _targetTf->position().y;
            if (p.y != targetY) {
                glm::vec3 level(p.x, targetY, p.z);
                // Covers a share of the remaining height: speed 5 and a step of 0.02 s close a
                // tenth of it. The clamp prevents overshooting on a long frame.
                _myTf()->setPosition(p + (level - p) * std::clamp(_speed * deltaTime, 0.0f, 1.0f));
                if (std::fabs(_height - _myTf()->position().y) < 0.01f)
                    _myTf()->setPosition({_myTf()->position().x, targetY, _myTf()->position().z});
            }
            if (EndTarget()) {
                _state = 3;
                if (_mothership) _mothership->RemoveInterShip(this);
                _destroyed = true;
                engine::Destroy(sceneObject());
            }
            break;
        }
        default:
            break;
    }
}

void InterceptorAgent::RedefineRollRatation2(float deltaTime) {
    glm::vec3 p = _targetTf ? _targetTf->position() : _myTf()->position();
    // _addHeight is the phase of the sine and _currentHeight its swing, growing by one unit a
    // second up to its cap, so the weave starts flat and widens.
    _addHeight += _angleYSpeed * deltaTime;
    _currentHeight = std::min(p.y + _maxHeight, _currentHeight + deltaTime);
    glm::vec3 aim(p.x, p.y + std::sin(_addHeight) * _currentHeight, p.z);
    _movement = aim - _myTf()->position();
    _rollRotation = LookRotation(_movement);
}

bool InterceptorAgent::Move_Curve2(float deltaTime) {
    RedefineRollRatation2(deltaTime);
    TurnTowards(_angleXSpeed * deltaTime);
    return false;
}

void InterceptorAgent::RedefineRollRatation3(float) {
    glm::vec3 p = _myTf()->position();
    // The zero y keeps the heading level. _gap was fixed in SetTarget, so the approach does not
    // follow a moving target.
    _movement = glm::vec3(_gap.x - p.x, 0, _gap.z - p.z);
    _rollRotation = LookRotation(_movement);
}

bool InterceptorAgent::Move_Curve3(float deltaTime) {
    RedefineRollRatation3(deltaTime);
    return TurnTowards(_angleSpeed * deltaTime);
}

bool InterceptorAgent::EndTarget() {
    if (!_targetTf) return true;
    return glm::distance(_targetTf->position(), _myTf()->position()) < 1.0f;
}

void InterceptorAgent::FireTime(float deltaTime) {
    _ShootingTime += deltaTime;
    if (_ShootingTime > _fireCoolTime) {
        // Subtracting keeps the excess: with a cool time of 0.5, a count of 0.52 leaves 0.02
        // towards the next shot. One call fires at most once.
        _ShootingTime -= _fireCoolTime;
        Fire();
    }
}

void InterceptorAgent::Fire() {
    if (cartridge <= 0) return;
    engine::Transform* self = _myTf();
    engine::Transform* at = self;
    if (!_firePoints.empty()) {
        // The launch points take turns, 0, 1, 2, 0 for three of them. An index outside the list
        // restarts at 0, and an empty entry fires from the craft itself.
        if (_fireIndex < 0 || size_t(_fireIndex) >= _firePoints.size()) _fireIndex = 0;
        if (_firePoints[size_t(_fireIndex)]) at = _firePoints[size_t(_fireIndex)].get();
        _fireIndex = (_fireIndex + 1) % int32_t(_firePoints.size());
    }
    glm::quat look = _targetTf ? LookRotation(_targetTf->position() - self->position()) : self->rotation();
    if (auto* shot = Spawn(_pBullect, at->position(), look, "pulse shot"))
        if (auto* bullet = shot->GetComponent<Bullet>()) {
            bullet->_teamID = _teamID;
            bullet->SetTarget(_devideAtk, self, _targetTf.get());
        }
    // A round is spent even when no shot could be spawned.
    cartridge -= 1;
    if (cartridge <= 0) {
        // The qualifier is needed because this class's own three-argument SetTarget hides the base
        // one.
        if (_mothership) Agent::SetTarget(_mothership.get());
        _angleSpeed = 10;
        _state = 2;
    }
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::InterceptorAgent) {
    type.BaseType<QXPackage::Vorlane::ShipAgent>();
}
