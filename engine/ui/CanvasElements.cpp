/*
 * Flattens the UI trees into one list in drawing order. Collect takes the root canvases from
 * RootCanvases, which sorts them by sorting order and then by hierarchy position, and runs Visit
 * down each one. Visit hands alpha, clip and pointer flags down by value, so what one branch
 * changes does not reach its siblings. The list holds raw component pointers, so it must not be
 * used after those components are gone.
 */
#include "engine/ui/CanvasElements.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModelView.h"

namespace engine {
namespace {

// A canvas above counts even when it is disabled, so a nested canvas does not become a root of its
// own.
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
    // Under a parent alpha of 0.5, a group at 0.5 gives its subtree 0.25; with ignoreParentGroups
    // it gives 0.5, and both pointer flags start afresh too.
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
        bool graphic = dynamic_cast<Image*>(p) || dynamic_cast<RawImage*>(p) || dynamic_cast<Text*>(p) ||
                       dynamic_cast<UIModelView*>(p);
        if (!graphic || !rt) continue;
        if (masking && !mask->showMaskGraphic && dynamic_cast<Image*>(p)) {
            // Hidden, but it still catches pointers.
            out.push_back({p, rect, w.clip, 0, w.blocks, w.interactable});
            continue;
        }
        out.push_back({p, rect, w.clip, w.alpha, w.blocks, w.interactable});
    }
    // The clip narrows only after the object's own graphics are pushed, so a mask cuts its
    // children but not itself.
    if (masking) w.clip = CanvasElements::Intersect(w.clip, rect);
    for (auto* child : o->transform()->children()) Visit(child->sceneObject(), w, out);
}

}  // namespace

// No clip means unbounded, so b alone is the result. Rectangles that miss each other give an empty
// rectangle, not an absent clip: 0 to 100 against 150 to 200 on x gives x0 = 150, x1 = 100 and
// width 0.
std::optional<Rect> CanvasElements::Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

namespace {

// Where an object stands in the scene walk (scenes in load order, the kept-alive
// scene last, then each object before its children): a key that compares as that
// order. False for objects outside every scene or under one being destroyed.
bool HierarchyKey(const SceneObject* o, std::vector<int>& key) {
    key.clear();
    const SceneObject* root = o;
    for (Transform* t = o->transform(); t; t = t->parent()) {
        const SceneObject* at = t->sceneObject();
        if (at->isDestroyPending()) return false;
        root = at;
        // Indices are gathered from the object upwards and reversed at the end: the second child
        // of the third root in scene 0 pushes 1, 2, 0 and ends as {0, 2, 1}. A parent's key is a
        // prefix of its child's, so it compares smaller.
        if (t->parent()) {
            auto& siblings = t->parent()->children();
            key.push_back(int(std::find(siblings.begin(), siblings.end(), t) - siblings.begin()));
        }
    }
    const Scene* scene = root->scene();
    if (!scene) return false;
    auto& roots = scene->roots();
    auto at = std::find(roots.begin(), roots.end(), root);
    if (at == roots.end()) return false;
    key.push_back(int(at - roots.begin()));
    auto& rt = Runtime::Get();
    int sceneIndex = -1;
    for (size_t i = 0; i < rt.scenes().size(); ++i)
        if (rt.scenes()[i].get() == scene) sceneIndex = int(i);
    // The index after the last loaded scene sorts these objects behind those of the loaded scenes.
    if (sceneIndex < 0 && scene == rt.dontDestroyScene()) sceneIndex = int(rt.scenes().size());
    if (sceneIndex < 0) return false;
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return true;
}

}  // namespace

std::vector<Canvas*> CanvasElements::RootCanvases() {
    // The enabled canvases are few; only they are looked at, never the whole scene.
    struct Root {
        Canvas* canvas;
        std::vector<int> key;
    };
    thread_local std::vector<Root> found;
    found.clear();
    std::vector<int> key;
    for (auto* c : Canvas::Enabled()) {
        SceneObject* o = c->sceneObject();
        if (!c->isLive() || c->isDestroyPending() || !o->activeInHierarchy() || HasCanvasAbove(o)) continue;
        if (!HierarchyKey(o, key)) continue;
        found.push_back({c, key});
    }
    // std::sort keeps no order among equals, so canvases with the same sortingOrder are settled by
    // key; otherwise their layers could swap between calls.
    std::sort(found.begin(), found.end(), [](const Root& a, const Root& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.key < b.key;
    });
    std::vector<Canvas*> roots;
    roots.reserve(found.size());
    for (auto& r : found) roots.push_back(r.canvas);
    return roots;
}

std::vector<CanvasElements::Element> CanvasElements::Collect() {
    std::vector<Element> out;
    for (auto* c : RootCanvases()) Visit(c->sceneObject(), Walk{1, std::nullopt, true, true}, out);
    return out;
}

}  // namespace engine
