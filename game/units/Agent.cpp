/*
 * Holds the movement, aiming, laser and damage steps of a battle unit. The turning methods set
 * _rollRotation and then let TurnTowards ease the transform to it, while Move_Linear advances
 * along whatever forward that leaves. LaserLogic runs the fire and cool-down clock, and Damage
 * leads through DestroyAgent to removal from the GameController. Update and LateUpdate pass the
 * frame times to OnUpdate and OnLateUpdate, whose bodies here are empty, so they start none of
 * these steps themselves.
 */
#include "game/units/Agent.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/units/LaserCannon.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

engine::Transform* Agent::_myTf() {
    if (!_transform) _transform = transform();
    return _transform.get();
}

float Agent::DoubleRange() {
    // Squares the range again only after it has changed: 5 gives 25, kept until _range differs
    // from _backRange.
    if (_range == _backRange) return _doubleRange;
    _backRange = _range;
    _doubleRange = _range * _range;
    return _doubleRange;
}

void Agent::SetTarget(Agent* agent) {
    _targetTf = agent ? agent->transform() : nullptr;
}

void Agent::SetTarget(engine::Transform* tf) {
    _targetTf = tf;
}

void Agent::SetPoint(glm::vec3 pos) {
    _pointPos = pos;
    _state = 1;
    _isControll = true;
}

glm::quat Agent::LookRotation(glm::vec3 dir) {
    // A zero vector can't be normalized, so a near-zero one yields the identity rotation.
    if (glm::dot(dir, dir) < 1e-10f) return glm::quat(1, 0, 0, 0);
    glm::vec3 d = glm::normalize(dir);
    glm::vec3 up(0, 1, 0);
    // Straight up or down, the usual up vector is parallel to d and gives no roll reference, so z
    // takes its place.
    if (std::fabs(glm::dot(d, up)) > 0.9999f) up = glm::vec3(0, 0, 1);
    return glm::quatLookAtLH(d, up);
}

float Agent::AngleBetween(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same rotation, hence the absolute value; the min below keeps rounding from
    // pushing acos out of its domain.
    float dot = std::fabs(glm::dot(a, b));
    if (dot > 0.999999f) return 0;
    return glm::degrees(2.0f * std::acos(std::min(dot, 1.0f)));
}

float Agent::SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
    float lengths = glm::length(from) * glm::length(to);
    if (lengths < 1e-15f) return 0;
    float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
    // Positive when the turn agrees with the axis: from +z to +x about +y gives 90, the reverse
    // -90.
    return glm::dot(glm::cross(from, to), axis) < 0 ? -angle : angle;
}

bool Agent::TurnTowards(float factor) {
    auto* tf = _myTf();
    glm::quat current = tf->rotation();
    // A step below covers a fraction of what is left and so would only creep closer; the last
    // degree is snapped. With _angleSpeed 3 and a 0.02 s frame the fraction is 0.06.
    if (AngleBetween(current, _rollRotation) < 1.0f) {
        tf->setRotation(_rollRotation);
        return true;
    }
    float k = std::clamp(factor, 0.0f, 1.0f);
    // Blending toward the nearer of the two equal quaternions takes the short way round.
    glm::quat target = glm::dot(current, _rollRotation) < 0 ? -_rollRotation : _rollRotation;
    tf->setRotation(glm::normalize(
        glm::quat(current.w + (target.w - current.w) * k, current.x + (target.x - current.x) * k,
                  current.y + (target.y - current.y) * k, current.z + (target.z - current.z) * k)));
    return false;
}

void Agent::Move_Linear(float deltaTime) {
    auto* tf = _myTf();
    tf->setPosition(tf->position() + tf->forward() * (_speed * deltaTime));
}

void Agent::RedefineRollRatation(float) {
    glm::vec3 p = _myTf()->position();
    // Without a target the movement is zero and LookRotation returns identity.
    glm::vec3 t = _targetTf ? _targetTf->position() : p;
    _movement = glm::vec3(t.x - p.x, 0, t.z - p.z);
    _rollRotation = LookRotation(_movement);
}

void Agent::RedefineRollRatation2(float deltaTime) {
    RedefineRollRatation(deltaTime);
}

bool Agent::Move_Curve(float deltaTime) {
    RedefineRollRatation(deltaTime);
    return TurnTowards(_angleSpeed * deltaTime);
}

bool Agent::Move_Curve2(float deltaTime) {
    RedefineRollRatation2(deltaTime);
    return TurnTowards(_angleSpeed * deltaTime);
}

void Agent::Move_CurveZero(float deltaTime) {
    _rollRotation = LookRotation(-_myTf()->position());
    TurnTowards(_angleSpeed * deltaTime);
}

bool Agent::SearchTarget() {
    if (!_targetTf) return false;
    glm::vec3 d = _targetTf->position() - _myTf()->position();
    // Height is ignored, and squares are compared to avoid a root: at range 5, an offset of (3, 9,
    // 3) gives 18 < 25 and counts as inside.
    return d.x * d.x + d.z * d.z < DoubleRange();
}

bool Agent::SearchPoint() {
    glm::vec3 p = _myTf()->position();
    glm::vec3 v = _pointPos - glm::vec3(p.x, 0, p.z);
    // True within 0.1 units, or when the point lies more than 10 degrees off the heading.
    if (glm::dot(v, v) < 0.01f) return true;
    return std::fabs(SignedAngle(_myTf()->forward(), v, _myTf()->up())) > 10.0f;
}

bool Agent::EndTarget() {
    if (!_targetTf) return true;
    glm::vec3 p = _myTf()->position(), t = _targetTf->position();
    glm::vec3 v(t.x - p.x, 0, t.z - p.z);
    if (glm::dot(v, v) < 0.01f) return true;
    return std::fabs(SignedAngle(_myTf()->forward(), v, _myTf()->up())) > 10.0f;
}

bool Agent::CheckOutLine() {
    glm::vec3 p = _myTf()->position();
    return p.x < -20 || p.x > 20 || p.z < -20 || p.z > 20;
}

bool Agent::ChackTarget() {
    return bool(_targetTf);
}

void Agent::StopFire() {
    for (auto& cannon : _laserList)
        if (cannon && cannon->_isFire) cannon->StopLaser();
    // Restarting the clock makes the cool-down count from here.
    _LaserShootingTime = 0;
    _laserFireOn = false;
}

void Agent::LaserLogic(float deltaTime, int mask, double dmg) {
    if (!_isLaser) return;
    _LaserShootingTime += deltaTime;
    if (_laserFireOn) {
        if (_LaserShootingTime > _laserFireTime) StopFire();
        return;
    }
    // With a cool-down of 3 and a fire time of 2, the cannons start once the clock passes 3, it
    // restarts at 0, and they stop when it passes 2.
    if (_LaserShootingTime <= _laserFireCoolTime) return;
    for (auto& cannon : _laserList) {
        if (!cannon || cannon->_isFire || !_targetTf) continue;
        auto* target = _targetTf->sceneObject()->GetComponent<Agent>();
        cannon->Fire(_laserFireTime, mask, this, dmg, target, _teamID);
    }
    _LaserShootingTime = 0;
    _laserFireOn = true;
}

void Agent::Damage(int, double pow, engine::Transform*, glm::vec3) {
    if (_destroyed) return;
    cHP -= pow;
    // Raised before the death check, so listeners hear of the fatal hit as well.
    if (auto* controller = GameController::Instance()) controller->onDamageSimule.Raise();
    if (cHP <= 0) DestroyAgent();
}

void Agent::TempDamage(int, double pow, engine::Transform*) {
    _tempHp -= pow;
}

void Agent::DestroyAgent() {
    if (_destroyed) return;
    // Set first, so a nested call returns at once. The effect needs the position and the object's
    // name, so it is spawned before Destroy.
    _destroyed = true;
    SpawnEffect(_exPos, sceneObject(), _myTf()->position(), "explosion");
    if (auto* controller = GameController::Instance()) controller->RemoveAgent(this);
    StopFire();
    engine::Destroy(sceneObject());
}

void Agent::FireTime(float) {}

void Agent::Fire() {}

void Agent::OnUpdate(float, float, float, float) {}

void Agent::OnLateUpdate(float, float, float, float) {}

void Agent::Update() {
    if (_destroyed) return;
    OnUpdate(engine::Time::deltaTime(), engine::Time::smoothDeltaTime(), engine::Time::time(),
             engine::Time::realtimeSinceStartup());
}

void Agent::LateUpdate() {
    if (_destroyed) return;
    OnLateUpdate(engine::Time::deltaTime(), engine::Time::smoothDeltaTime(), engine::Time::time(),
                 engine::Time::realtimeSinceStartup());
}

engine::SceneObject* Agent::Spawn(const engine::LoadedObject& templ, glm::vec3 pos, glm::quat rot,
                                  const char* what) {
    engine::SceneObject* prototype = templ.AsTemplate();
    if (!prototype) {
        engine::Log::Warning(std::string("battle: no ") + what + " template");
        return nullptr;
    }
    engine::SceneObject* copy = engine::Instantiate(prototype);
    copy->transform()->setPosition(pos);
    copy->transform()->setRotation(rot);
    return copy;
}

engine::SceneObject* Agent::SpawnEffect(const engine::LoadedObject& effect, const engine::SceneObject* owner,
                                        glm::vec3 pos, const char* what) {
    if (effect) return Spawn(effect, pos, glm::quat(1, 0, 0, 0), what);
    static std::set<std::string> named;
    std::string name = owner ? owner->name() : std::string();
    // The set is shared by all agents and keyed by owner name alone, so a name warns once,
    // whichever effect is lacking.
    if (named.insert(name).second)
        engine::Log::Warning("battle: no " + std::string(what) + " effect on \"" + name + "\"");
    return nullptr;
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::Agent) {}
