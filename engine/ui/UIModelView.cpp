/*
 * Draws a model's meshes into a rectangle of the UI through the view's own camera. Enabled views
 * stand in one shared list, which InAnyView checks against a renderer's object and its ancestors.
 * Draw gathers the live meshes under the root and renders just those.
 */
#include "engine/ui/UIModelView.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REFLECT(UIModelView) {}

namespace {

std::vector<const UIModelView*>& Views() {
    static std::vector<const UIModelView*> views;
    return views;
}

void CollectMeshes(Transform* t, std::vector<MeshRenderer*>& out) {
    SceneObject* o = t->sceneObject();
    // An inactive object ends the walk here, so its whole subtree is left out.
    if (!o->activeInHierarchy() || o->isDestroyPending()) return;
    for (auto& c : o->components())
        if (auto* m = dynamic_cast<MeshRenderer*>(c.get()); m && m->isLive() && !m->isDestroyPending())
            out.push_back(m);
    for (auto* child : t->children()) CollectMeshes(child, out);
}

}  // namespace

void UIModelView::OnEnable() {
    Views().push_back(this);
}

void UIModelView::OnDisable() {
    // The list holds bare pointers, so a view must leave it before it is destroyed.
    std::erase(Views(), this);
}

Transform* UIModelView::Root() const {
    return target ? target.get() : transform();
}

bool UIModelView::InAnyView(const Component* renderer) {
    if (Views().empty()) return false;
    for (const Transform* t = renderer->transform(); t; t = t->parent())
        for (const UIModelView* v : Views())
            if (v->Root() == t) return true;
    return false;
}

void UIModelView::Draw(DrawList& out, const Rect& rect) const {
    Camera* cam = camera.get();
    RenderDevice& device = out.device();
    int w = device.width(), h = device.height();
    if (!cam || w <= 0 || h <= 0 || rect.width <= 0 || rect.height <= 0) return;
    SceneRenderer::Drawables d;
    CollectMeshes(Root(), d.meshes);
    if (d.meshes.empty()) return;
    // Sends out what the UI has queued so far, so that it lies beneath the model.
    out.Flush();
    // The viewport is in shares of the screen: x 480 and width 960 on 1920 pixels give 0.25 and
    // 0.5.
    cam->viewport = {rect.x / float(w), rect.y / float(h), rect.width / float(w), rect.height / float(h)};
    SceneRenderer::RenderCamera(out, *cam, w, h, d);
    out.Flush();
}

}  // namespace engine
