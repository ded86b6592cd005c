/*
 * Moves a shot and settles how it ends. Update turns it, casts a ray over the coming step, and
 * then either ends the shot or moves it. Ray hit, trigger contact and expired lifeTime all go
 * through the virtual DestroyBullet, where a subclass can put its own ending, built from Ending
 * and Explode. Target and team must be set before the first Update, as hits are checked against
 * both.
 */
#include "game/units/Bullet.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/units/Agent.h"

namespace QXPackage::Vorlane {

void Bullet::OnEnable() {
    if (!myTf) myTf = transform();
    minDis = myTFFront ? glm::distance(myTf->position(), myTFFront->position()) : 0.0f;
    spawnTime = engine::Time::time();
}

void Bullet::SetTarget(double pow, engine::Transform* shooterTf, engine::Transform* targetTf) {
    atk = pow;
    target = targetTf;
    shooter = shooterTf;
}

void Bullet::RotateBullet(float) {}

bool Bullet::Ending() {
    if (_ended) return false;
    _ended = true;
    return true;
}

void Bullet::DestroyBullet(glm::vec3, Agent*) {
    if (!Ending()) return;
    engine::Destroy(sceneObject());
}

// Does not look at _ended itself, so call it only after Ending has returned true. Without a living
// ssd the shot vanishes with neither damage nor effect.
void Bullet::Explode(glm::vec3 pos, Agent* ssd) {
    if (ssd && !ssd->destroyed()) {
        ssd->Damage(_teamID, atk, shooter.get(), pos);
        Agent::SpawnEffect(_exPos, sceneObject(), transform()->position(), "shot explosion");
    }
    engine::Destroy(sceneObject());
}

int32_t Bullet::TeamOf(engine::Transform* t, Agent*& agent) const {
    agent = t ? t->sceneObject()->GetComponent<Agent>() : nullptr;
    // Falling back to the shot's own team makes the callers' "other team" test fail, so an object
    // without an Agent is never hit.
    return agent ? agent->_teamID : _teamID;
}

bool Bullet::CheckCollider(float deltaTime) {
    engine::Transform* tf = myTf ? myTf.get() : transform();
    deltaDist = speed * deltaTime;
    nextPosition = tf->position() + tf->forward() * deltaDist;
    shootRay = {tf->position(), tf->forward()};
    // Lengthens the ray but not the step, since nextPosition is already fixed: at speed 20 and
    // 0.02 s the shot moves 0.4, yet with its nose 1.5 ahead it looks 1.5 ahead.
    if (minDis > 0 && minDis > deltaDist) deltaDist = minDis;
    const auto hits = engine::Physics::RaycastAll(shootRay.origin, shootRay.direction, deltaDist, mask);
    if (!hits.empty()) {
        shootHit = hits.front();  // the nearest
        // Everything but the target is flown through: walk the hits for it.
        for (auto& hit : hits) {
            Agent* agent = nullptr;
            if (target && hit.transform == target.get() && TeamOf(hit.transform, agent) != _teamID) {
                shootHit = hit;
                DestroyBullet(hit.point, agent);
                return true;
            }
        }
    }
    tf->setPosition(nextPosition);
    return false;
}

void Bullet::OnTriggerStay(engine::Component* other) {
    if (_ended || !other) return;
    Agent* agent = nullptr;
    // The target first: most contacts are with other shots.
    if (target && other->transform() == target.get() && TeamOf(other->transform(), agent) != _teamID && agent)
        DestroyBullet(shootHit.point, agent);
}

void Bullet::Update() {
    if (_ended) return;
    float dt = engine::Time::deltaTime();
    RotateBullet(dt);
    // RotateBullet is virtual and may end the shot, which must then not move or hit.
    if (_ended) return;
    if (CheckCollider(dt)) return;
    if (engine::Time::time() - spawnTime > lifeTime) {
        Agent* ssd = target ? target->sceneObject()->GetComponent<Agent>() : nullptr;
        DestroyBullet(transform()->position(), ssd);
    }
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::Bullet) {}
