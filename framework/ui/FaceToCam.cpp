/*
 * Yaws a fixed set of children towards a camera anchor. Awake collects the children and their
 * renderers into two lists matched by index, OnUpdate picks the children to turn, and Turn sets
 * the rotation. LookAtCam turns the whole set on demand.
 */
#include "framework/ui/FaceToCam.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace QXPackage {

ENGINE_REFLECT(FaceToCam) {
    type.BaseType<UpdatableBehaviour>();
}

void FaceToCam::Awake() {
    // The static reference follows the instance that woke last.
    Instance = this;
    if (!targetAnchor) targetAnchor = transform();
    targetTransform.clear();
    targetRenderer.clear();
    for (auto* child : targetAnchor->children()) {
        targetTransform.emplace_back(child);
        engine::Behaviour* r = child->sceneObject()->GetComponent<engine::MeshRenderer>();
        if (!r) r = child->sceneObject()->GetComponent<engine::SpriteRenderer>();
        // An entry is added even when no renderer was found, to keep both lists in step. OnUpdate
        // then skips that child.
        targetRenderer.emplace_back(r);
    }
    if (camAnchor) camObj = camAnchor->sceneObject();
}

void FaceToCam::SetCamAnchor(engine::Transform* anchor) {
    camAnchor = anchor;
    camObj = anchor ? anchor->sceneObject() : nullptr;
}

void FaceToCam::Turn(engine::Transform* child) const {
    glm::vec3 cam = camAnchor->position();
    glm::vec3 own = child->position();
    // Height is left out so that the child stays upright.
    glm::vec3 to{cam.x - own.x, 0, cam.z - own.z};
    // With the camera straight above or below there is no horizontal direction, so the old
    // rotation is kept.
    if (glm::dot(to, to) <= 1e-12f) return;
    // The yaw points the child's +z axis at the camera: a camera towards +x gives 90 degrees, one
    // towards +z gives 0.
    float yaw = std::atan2(to.x, to.z);
    child->setRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
}

void FaceToCam::OnUpdate(float, float, float, float) {
    if (!camAnchor || !camAnchor->sceneObject()->activeInHierarchy()) return;
    glm::vec3 cam = camAnchor->position();
    for (size_t i = 0; i < targetTransform.size(); ++i) {
        engine::Transform* child = targetTransform[i].get();
        engine::Behaviour* r = i < targetRenderer.size() ? targetRenderer[i].get() : nullptr;
        if (!child || !r || !r->isActiveAndEnabled()) continue;
        if (activeRange > 0) {
            glm::vec3 d = child->position() - cam;
            // Compares squared lengths to avoid a root. The distance includes height, unlike the
            // turn itself.
            if (glm::dot(d, d) > activeRange * activeRange) continue;
        }
        Turn(child);
    }
}

void FaceToCam::LookAtCam() {
    if (!camAnchor) return;
    // Ignores range, renderer state and whether the anchor is active, unlike the per-frame pass.
    for (auto& t : targetTransform)
        if (t) Turn(t.get());
}

}  // namespace QXPackage
