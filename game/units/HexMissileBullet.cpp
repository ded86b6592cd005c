/*
 * Adds homing and an explosive end to the base projectile, which calls RotateBullet() before each
 * hit test and DestroyBullet() once.
 */
#include "game/units/HexMissileBullet.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "game/units/GridMover.h"

namespace QXPackage::Vorlane {

glm::vec3 HexMissileBullet::GetHeading() const {
    glm::vec3 d = target ? target->transform()->position() - transform()->position() : transform()->forward();
    float len = glm::length(d);
    // A missile practically on its target gets a zero heading instead of a division by zero, and
    // RotateBullet() then keeps its rotation.
    return len < 1e-5f ? glm::vec3(0) : d / len;
}

void HexMissileBullet::RotateBullet(float deltaTime) {
    glm::vec3 heading = GetHeading();
    if (glm::length(heading) <= 0) return;
    glm::quat look = glm::quatLookAtLH(heading, glm::vec3(0, 1, 0));
    // Speed 20 and a 0.02 s frame close 0.4 of the remaining turn.
    transform()->setRotation(
        glm::slerp(transform()->rotation(), look, std::clamp(speed * deltaTime, 0.0f, 1.0f)));
}

void HexMissileBullet::DestroyBullet(glm::vec3 pos, GridMover* mover) {
    // mover is null when the missile ended without a hit.
    if (mover) mover->GetDamage(atk, dealer.get(), pos, counterattack);
    SpawnImpact();
    Audio::PlayOneShotSpawning("missileEnd", transform()->position());
    if (trailRenderer) trailRenderer->setEnabled(false);
    Finish();
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::HexMissileBullet) {
    type.BaseType<QXPackage::Vorlane::HexBullet>();
}
