/*
 * Resolves anchors, pivot, position and size into rectangles with the origin at the bottom left.
 * CanvasRect climbs from parent to parent until one has no parent rectangle, then applies RectIn
 * and the local scale on the way back down. Nothing is stored, so each call sees the current
 * values of the parents and costs a walk up the hierarchy.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

RectTransform* ParentRect(const RectTransform& rt) {
    // Only the direct parent counts: one without a RectTransform ends the chain, and the screen
    // takes its place.
    Transform* parent = rt.transform()->parent();
    return parent ? parent->sceneObject()->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

ENGINE_REFLECT(RectTransform) {}

Rect RectTransform::RectIn(const Rect& p) const {
    float minX = p.x + p.width * anchorMin.x, maxX = p.x + p.width * anchorMax.x;
    float minY = p.y + p.height * anchorMin.y, maxY = p.y + p.height * anchorMax.y;
    // sizeDelta adds to the span between the anchors: parent width 400, anchors 0 to 1 and
    // sizeDelta -20 give 380. With pivot 0.5 and position 0 the left edge lands at 200 - 190 = 10.
    float w = (maxX - minX) + sizeDelta.x, h = (maxY - minY) + sizeDelta.y;
    float px = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
    float py = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
    return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    // Goes on to the top instead of stopping at the first hit, so the outermost canvas wins over
    // nested ones.
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->sceneObject()->GetComponent<Canvas>()) found = c;
    return found;
}

float RectTransform::canvasScale() const {
    Canvas* c = rootCanvas();
    return c ? c->scaleFactor() : 1.0f;
}

Rect RectTransform::CanvasRect() const {
    RectTransform* prt = ParentRect(*this);
    if (!prt) {
        float s = canvasScale();
        Rect screen{0, 0, float(Application::screenWidth()) / s, float(Application::screenHeight()) / s};
        // A canvas at the top fills the screen whatever its own anchors say.
        return GetComponent<Canvas>() ? screen : RectIn(screen);
    }
    Rect r = RectIn(prt->CanvasRect());
    glm::vec3 s = transform()->localScale();
    if (s.x != 1 || s.y != 1) {
        // Scales about the pivot, which stays in place: x 0, width 100, pivot 0.5 and scale 2 give
        // x -50 and width 200. Children build on this scaled rectangle.
        float cx = r.x + r.width * pivot.x, cy = r.y + r.height * pivot.y;
        r.width *= s.x;
        r.height *= s.y;
        r.x = cx - r.width * pivot.x;
        r.y = cy - r.height * pivot.y;
    }
    return r;
}

Rect RectTransform::WorldRect() const {
    Rect r = CanvasRect();
    float s = canvasScale();
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    RectTransform* prt = ParentRect(*this);
    Rect parent = prt ? prt->CanvasRect() : Rect{};
    float span =
        axis == 0 ? parent.width * (anchorMax.x - anchorMin.x) : parent.height * (anchorMax.y - anchorMin.y);
    // Reverses the sum in RectIn: a parent width of 400 with anchors 0 to 0.5 spans 200, so size
    // 250 needs a sizeDelta of 50.
    sizeDelta[axis] = size - span;
}

}  // namespace engine
