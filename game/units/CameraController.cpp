/*
 * Moves the camera rig: LateUpdate draws it towards _target, and TopView clears _target so that
 * the next LateUpdate leaves the rig at the origin.
 */
#include "game/units/CameraController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

void CameraController::TopView() {
    _target = nullptr;
    transform()->setPosition(glm::vec3(0));
    if (_panAnchor) _panAnchor->setPosition(glm::vec3(0));
    if (_angleXAnchor) _angleXAnchor->setLocalEulerAngles({90, 0, 0});
    if (_zoomAnchor) _zoomAnchor->setLocalPosition({0, 0, -90});
}

void CameraController::LateUpdate() {
    if (!_target) return;
    glm::vec3 p = transform()->position();
    // The share of the remaining gap closed this frame: 3 at 0.02 s gives 0.06. Clamping at 1
    // stops a long frame from overshooting.
    float k = std::clamp(_moveSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    transform()->setPosition(p + (_target->position() - p) * k);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::CameraController) {
    type.Method("TopView", &QXPackage::Vorlane::CameraController::TopView);
}
