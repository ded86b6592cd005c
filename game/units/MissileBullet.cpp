/*
 * Steers a missile through a small state machine: OnEnable starts it wobbling at low speed,
 * RotateBullet advances the timers and the rotation, and the last state homes in at high speed.
 * SetTarget supplies the shooter, the target and a random offset, which homing adds to the
 * target's position so that missiles fired together aim at different points. RotateBullet ends the
 * missile when the shooter reference is empty.
 */
#include "game/units/MissileBullet.h"

#include <algorithm>

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/units/Agent.h"

namespace QXPackage::Vorlane {
namespace {

// Draws points in the enclosing cube until one lies in the ball, which gives an even spread. About
// 52% of the draws are kept, so the loop ends quickly.
glm::vec3 InsideUnitSphere(engine::Random& random) {
    for (;;) {
        glm::vec3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1) return p;
    }
}

glm::quat Blend(const glm::quat& from, const glm::quat& to, float k) {
    return glm::slerp(from, to, std::clamp(k, 0.0f, 1.0f));
}

}  // namespace

void MissileBullet::OnEnable() {
    Bullet::OnEnable();
    wobbleDuration = engine::Random::Shared().Range(wobbleTimeRange.x, wobbleTimeRange.y);
    state = State::Wobbling;
    speed = 5;
}

void MissileBullet::SetTarget(double pow, engine::Transform* shooterTf, engine::Transform* targetTf) {
    target = targetTf;
    shooter = shooterTf;
    if (shooterTf) originRot = shooterTf->rotation();
    atk = pow;
    _targetOffset = randOffset * InsideUnitSphere(engine::Random::Shared());
}

void MissileBullet::SetRandomTarget(glm::vec3, float maxOffset) {
    _targetOffset = InsideUnitSphere(engine::Random::Shared()) * maxOffset;
}

glm::vec3 MissileBullet::GetFrontHeading() {
    if (!target) return transform()->forward();
    glm::vec3 d = target->position() - transform()->position();
    float len = glm::length(d);
    // On top of the target there is no direction, and dividing by a zero length would give invalid
    // numbers.
    return len < 1e-5f ? glm::vec3(0) : d / len;
}

glm::vec3 MissileBullet::GetHeading() {
    if (!target) return transform()->forward();
    glm::vec3 d = target->position() + _targetOffset - transform()->position();
    float len = glm::length(d);
    return len < 1e-5f ? glm::vec3(0) : d / len;
}

void MissileBullet::RotateBullet(float deltaTime) {
    if (!shooter) {
        DestroyBullet(glm::vec3(0), nullptr);
        return;
    }
    auto& random = engine::Random::Shared();
    engine::Transform* tf = transform();
    switch (state) {
        case State::Wobbling:
            currentTime += deltaTime;
            if (currentTime >= wobbleDuration) {
                glm::quat look =
                    target ? Agent::LookRotation(target->position() - tf->position()) : originRot;
                float turn = random.Range(-90.0f, 90.0f);
                tf->setRotation(look * glm::angleAxis(glm::radians(turn), glm::vec3(0, 1, 0)));
                state = State::Targeting;
                speed = 30;
                currentTime = 0;
            } else {
                // At the default rate of 4 a new random tilt is picked about every 0.25 s.
                // Resetting the timer makes the blend factor 0 on that call, so the wobble
                // restarts from zero and grows towards the new tilt.
                wobbleChangeTime += wobbleDirectionChangeSpeed * deltaTime;
                if (wobbleChangeTime >= 1) {
                    wobbleChangeTime = 0;
                    targetWobbleVector = {random.Range(-wobbleMagnitude, wobbleMagnitude),
                                          random.Range(-wobbleMagnitude, wobbleMagnitude), 0};
                    wobbleVector = glm::vec3(0);
                }
                wobbleVector +=
                    (targetWobbleVector - wobbleVector) * std::clamp(wobbleChangeTime, 0.0f, 1.0f);
                // Rotating the up vector keeps the heading within wobbleMagnitude degrees of world
                // up, 7 by default.
                tf->setRotation(
                    Agent::LookRotation(engine::QuatFromEulerDegrees(wobbleVector) * glm::vec3(0, 1, 0)));
            }
            break;
        case State::Turning:
            currentTime += deltaTime;
            tf->setRotation(
                Blend(tf->rotation(), Agent::LookRotation(GetFrontHeading()), currentTime / turningTime));
            if (currentTime >= turningTime) {
                state = State::Targeting;
                speed = 10;
            }
            break;
        case State::Targeting:
            // Without an active target the rotation stays as it is. The blend covers speed *
            // deltaTime of the remaining turn: at speed 30 a step of 0.02 s covers 0.6, and a step
            // of 1/30 s or more turns all the way.
            if (target && target->sceneObject()->activeInHierarchy())
                tf->setRotation(Blend(tf->rotation(), Agent::LookRotation(GetHeading()), speed * deltaTime));
            break;
    }
}

void MissileBullet::DestroyBullet(glm::vec3 pos, Agent* ssd) {
    if (!Ending()) return;
    Explode(pos, ssd);
}

void MissileBullet::Damage(const std::string&, int team, float) {
    // The amount does not matter: one hit from another team is enough.
    if (team != _teamID) DestroyBullet(transform()->position(), nullptr);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::MissileBullet) {
    type.BaseType<QXPackage::Vorlane::Bullet>();
}
