#include "engine/ui/RectTransform.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_REFLECT(RectTransform) {}

Rect RectTransform::RectIn(const Rect& p) const {
    float minX = p.x + p.width * anchorMin.x, maxX = p.x + p.width * anchorMax.x;
    float minY = p.y + p.height * anchorMin.y, maxY = p.y + p.height * anchorMax.y;
    float w = (maxX - minX) + sizeDelta.x, h = (maxY - minY) + sizeDelta.y;
    float px = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
    float py = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Rect RectTransform::WorldRect() const {
    Transform* parent = transform()->parent();
    RectTransform* prt = parent ? parent->sceneObject()->GetComponent<RectTransform>() : nullptr;
    if (GetComponent<Canvas>() || !prt) {
        if (GetComponent<Canvas>())
            return {0, 0, float(Application::screenWidth()), float(Application::screenHeight())};
        return RectIn({0, 0, float(Application::screenWidth()), float(Application::screenHeight())});
    }
    Rect r = RectIn(prt->WorldRect());
    glm::vec3 s = transform()->localScale();
    if (s.x != 1 || s.y != 1) {
        float cx = r.x + r.width * pivot.x, cy = r.y + r.height * pivot.y;
        r.width *= s.x;
        r.height *= s.y;
        r.x = cx - r.width * pivot.x;
        r.y = cy - r.height * pivot.y;
    }
    return r;
}

}  // namespace engine
