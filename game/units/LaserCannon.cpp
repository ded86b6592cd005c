/*
 * Keeps at most one beam per mount: Fire reuses the one it holds or spawns it, and StopLaser ends
 * it. A stop asked for by the mount goes to the owner given in the last Fire.
 */
#include "game/units/LaserCannon.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/units/Agent.h"
#include "game/units/LaserBullet.h"

namespace QXPackage::Vorlane {

engine::Transform* LaserCannon::_myTf() {
    if (!_transform) _transform = transform();
    return _transform.get();
}

void LaserCannon::Fire(float fireTime, int mask, Agent* parent, double dmg, Agent* target, int32_t teamID) {
    _isFire = true;
    _parent = parent;
    if (!bullet) {
        engine::SceneObject* beam = Agent::Spawn(_laser, _myTf()->position(), glm::quat(1, 0, 0, 0), "beam");
        if (!beam) return;
        beam->transform()->SetParent(_myTf());
        bullet = beam->GetComponent<LaserBullet>();
        if (!bullet) return;
    }
    _teamID = teamID;
    bullet->_teamID = teamID;
    // The 0 is the range, which LaserBullet::Fire ignores; the beam's own searchDis sets its
    // reach.
    bullet->Fire(_myTf(), 0, fireTime, mask, dmg, target, this);
}

void LaserCannon::StopLaser() {
    _isFire = false;
    if (bullet) bullet->StopFire();
    // StopFire destroys the beam's object, so the reference is dropped with it.
    bullet = nullptr;
}

void LaserCannon::EnforceStopFire() {
    if (_parent) _parent->StopFire();
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::LaserCannon) {
    type.Method("EnforceStopFire", &QXPackage::Vorlane::LaserCannon::EnforceStopFire);
}
