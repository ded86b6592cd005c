/*
 * Links the collider with the unit on its parent object at start, and passes hits on to the
 * shield.
 */
#include "game/units/UnitCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/units/GridMover.h"
#include "game/units/ShieldComp.h"

namespace QXPackage::Vorlane {

void UnitCollider::Start() {
    // A unit already set is kept, and its _collider is then not assigned here.
    if (unit) return;
    if (auto* parent = transform()->parent()) {
        if (auto* mover = parent->sceneObject()->GetComponent<GridMover>()) {
            unit = mover;
            mover->_collider = this;
        }
    }
}

void UnitCollider::OnCollision(glm::vec3 position) {
    if (_shield) _shield->OnCollision(position);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::UnitCollider) {}
