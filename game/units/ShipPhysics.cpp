/*
 * Awake takes the ship and rigid body from its own object and works out the torque limit once.
 */
#include "game/units/ShipPhysics.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/units/Ship.h"

namespace QXPackage::Vorlane {

void ShipPhysics::Awake() {
    _ship = GetComponent<Ship>();
    _rigidbody = GetComponent<engine::Rigidbody>();
    if (_rigidbody) _rBodyDrag = _rigidbody->drag;
    // With the defaults, {75, 75, 25} times 100 gives {7500, 7500, 2500}.
    _maxAngularForce = AngularForce * _forceMultiplier;
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::ShipPhysics) {}
