#include "engine/ui/CanvasElements.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

bool HasCanvasAbove(const SceneObject* o) {
    for (Transform* t = o->transform()->parent(); t; t = t->parent())
        if (t->sceneObject()->GetComponent<Canvas>()) return true;
    return false;
}

struct Walk {
    float alpha;
    std::optional<Rect> clip;
    bool blocks;
    bool interactable;
};

void Visit(SceneObject* o, Walk w, std::vector<CanvasElements::Element>& out) {
    if (!o->activeInHierarchy()) return;
    // A switched-off canvas hides its layer, nested or not.
    if (auto* canvas = o->GetComponent<Canvas>(); canvas && !canvas->enabled()) return;
    if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
        if (g->ignoreParentGroups) {
            w.alpha = g->alpha;
            w.blocks = g->blocksRaycasts;
            w.interactable = g->interactable;
        } else {
            w.alpha *= g->alpha;
            w.blocks = w.blocks && g->blocksRaycasts;
            w.interactable = w.interactable && g->interactable;
        }
    }
    auto* rt = o->GetComponent<RectTransform>();
    Rect rect = rt ? rt->WorldRect() : Rect{};
    auto* mask = o->GetComponent<Mask>();
    bool masking = mask && mask->enabled() && rt;
    for (auto& c : o->components()) {
        Component* p = c.get();
        if (!p->isLive()) continue;
        bool graphic = dynamic_cast<Image*>(p) || dynamic_cast<RawImage*>(p) || dynamic_cast<Text*>(p);
        if (!graphic || !rt) continue;
        if (masking && !mask->showMaskGraphic && dynamic_cast<Image*>(p)) {
            // Hidden, but it still catches pointers.
            out.push_back({p, rect, w.clip, 0, w.blocks, w.interactable});
            continue;
        }
        out.push_back({p, rect, w.clip, w.alpha, w.blocks, w.interactable});
    }
    if (masking) w.clip = CanvasElements::Intersect(w.clip, rect);
    for (auto* child : o->transform()->children()) Visit(child->sceneObject(), w, out);
}

}  // namespace

std::optional<Rect> CanvasElements::Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::vector<Canvas*> CanvasElements::RootCanvases() {
    std::vector<Canvas*> roots;
    for (auto* c : FindObjectsOfType<Canvas>())
        if (!HasCanvasAbove(c->sceneObject())) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

std::vector<CanvasElements::Element> CanvasElements::Collect() {
    std::vector<Element> out;
    for (auto* c : RootCanvases()) Visit(c->sceneObject(), Walk{1, std::nullopt, true, true}, out);
    return out;
}

}  // namespace engine
