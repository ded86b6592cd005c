/*
 * Copies the target's world position each update, skipping the write when the two are less than
 * 0.00001 units apart, as 1e-10 bounds the squared distance.
 */
#include "framework/ui/ToasterAnchor.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(ToasterAnchor) {
    type.BaseType<UpdatableBehaviour>();
}

void ToasterAnchor::Awake() {
    myTrans = GetComponent<engine::RectTransform>();
}

void ToasterAnchor::OnUpdate(float, float, float, float) {
    // Without a target the anchor stays put.
    if (!target) return;
    glm::vec3 goal = target->transform()->position();
    // The engine's test for equal vectors.
    if (glm::length2(transform()->position() - goal) >= 1e-10f) transform()->setPosition(goal);
}

}  // namespace QXPackage
