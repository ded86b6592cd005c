/*
 * Flies a pooled projectile from SetTarget() to Finish(). Each Update() checks that the target
 * lives, turns, tests for a hit and only then checks the lifetime, so a hit in the last frame
 * still counts. The endings meet in End(), where _ended lets just one through; a derived
 * DestroyBullet() has to call Finish() to run the completion and deactivate the object.
 */
#include "game/units/HexBullet.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/units/GridMover.h"
#include "game/units/UnitCollider.h"

namespace QXPackage::Vorlane {

void HexBullet::SetTarget(int32_t dmg, GridMover* t, GridMover* d, bool counter,
                          std::function<void()> callback) {
    target = t;
    dealer = d;
    onComplete = std::move(callback);
    counterattack = counter;
    atk = dmg;
    _ended = false;
    Listen(true);
}

void HexBullet::Listen(bool on) {
    // Unsubscribes through _listening, not target, because SetTarget() has already replaced target
    // by the time it calls this.
    if (_listening) _listening->onDestroy -= QXListener<GridMover*>(this, &HexBullet::enemyDestroy);
    _listening = nullptr;
    if (on && target) {
        target->onDestroy += QXListener<GridMover*>(this, &HexBullet::enemyDestroy);
        _listening = target;
    }
}

void HexBullet::enemyDestroy(GridMover* other) {
    (void)other;
    if (_ended) return;
    End(transform()->position(), nullptr);
}

void HexBullet::OnEnable() {
    myTf = transform();
    minDis = myTFFront ? glm::length(myTFFront->position() - transform()->position()) : 0.0f;
    spawnTime = engine::Time::time();
    _ended = false;
}

void HexBullet::OnDisable() {
    Listen(false);
}

void HexBullet::Update() {
    if (_ended) return;
    float dt = engine::Time::deltaTime();
    if (!target || !target->_isAlive) {
        End(transform()->position(), nullptr);
        return;
    }
    RotateBullet(dt);
    if (CheckCollider(dt)) return;
    if (engine::Time::time() - spawnTime > lifeTime) End(transform()->position(), nullptr);
}

bool HexBullet::CheckCollider(float deltaTime) {
    engine::Transform* tf = transform();
    deltaDist = speed * deltaTime;
    glm::vec3 pos = tf->position();
    glm::vec3 fwd = tf->forward();
    nextPosition = pos + fwd * deltaDist;
    shootRay = {pos, fwd};
    // The ray covers at least the distance to the front point: at speed 20 and a 0.02 s frame the
    // step is 0.4, but with minDis 0.6 the ray is 0.6 long.
    if (engine::Physics::Raycast(pos, fwd, shootHit, std::max(deltaDist, minDis), mask)) {
        auto* uc =
            shootHit.transform ? shootHit.transform->sceneObject()->GetComponent<UnitCollider>() : nullptr;
        if (uc && uc->unit && uc->unit == target) {
            End(shootHit.point, target.get());
            return true;
        }
    }
    glm::vec3 d = nextPosition - target->transform()->position();
    // A squared distance, so coming within 0.5 units of the target's position also counts as a hit
    // when the ray finds nothing.
    if (glm::dot(d, d) < 0.25f) {
        End(nextPosition, target.get());
        return true;
    }
    tf->setPosition(nextPosition);
    return false;
}

void HexBullet::End(glm::vec3 pos, GridMover* mover) {
    if (_ended) return;
    _ended = true;
    // Unsubscribed before DestroyBullet(), whose damage may destroy the target and raise
    // onDestroy.
    Listen(false);
    DestroyBullet(pos, mover);
}

void HexBullet::Finish() {
    auto done = std::move(onComplete);
    onComplete = nullptr;
    if (done) done();
    sceneObject()->SetActive(false);
}

void HexBullet::SpawnImpact() {
    if (!_exPos) return;
    engine::SceneObject* fx = engine::Instantiate(_exPos.get());
    fx->transform()->setPosition(transform()->position());
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::HexBullet) {}
