/*
 * Measures the canvas through usedCanvas and instantiates menu templates under the panel's own
 * transform; without a canvas or its rectangle both sizes are zero.
 */
#include "framework/ui/MenuPanel.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(MenuPanel) {}

glm::vec2 MenuPanel::_CanvasSize() const {
    engine::RectTransform* r = _UsedCanvasRect();
    return r ? r->size() : glm::vec2(0.0f);
}

glm::vec2 MenuPanel::_ScreenSize() const {
    engine::RectTransform* r = _UsedCanvasRect();
    if (!r) return glm::vec2(0.0f);
    glm::vec3 s = r->transform()->localScale();
    // A 1920 by 1080 rectangle at local scale 0.5 gives 960 by 540; scales of parents are not
    // counted.
    return r->size() * glm::vec2(s.x, s.y);
}

engine::Transform* MenuPanel::AttachTemplate(const engine::SceneObject* objectTemplate) {
    if (!objectTemplate) return nullptr;
    engine::SceneObject* copy = engine::Instantiate(objectTemplate, transform());
    return copy ? copy->transform() : nullptr;
}

}  // namespace QXPackage
