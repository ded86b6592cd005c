/*
 * Extends Bullet with a single turn towards the target, made when SetTarget is called, and with an
 * ending that reaches Explode only if Ending() returns true.
 */
#include "game/units/PulseBullet.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/units/Agent.h"

namespace QXPackage::Vorlane {

void PulseBullet::SetTarget(double pow, engine::Transform* shooterTf, engine::Transform* targetTf) {
    Bullet::SetTarget(pow, shooterTf, targetTf);
    if (targetTf) transform()->LookAt(targetTf->position());
}

void PulseBullet::DestroyBullet(glm::vec3 pos, Agent* ssd) {
    if (!Ending()) return;
    Explode(pos, ssd);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::PulseBullet) {
    type.BaseType<QXPackage::Vorlane::Bullet>();
}
