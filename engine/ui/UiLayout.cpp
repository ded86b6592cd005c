#include "engine/ui/UiLayout.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasElements.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

template <class T>
T* LiveComponent(const SceneObject* o) {
    for (auto* c : o->GetComponents<T>())
        if (c->isLive()) return c;
    return nullptr;
}

void Fit(SceneObject* o, int axis) {
    if (!o->activeInHierarchy()) return;
    for (auto* c : o->transform()->children()) Fit(c->sceneObject(), axis);
    auto* fitter = LiveComponent<ContentSizeFitter>(o);
    auto* rt = o->GetComponent<RectTransform>();
    if (!fitter || !rt) return;
    FitMode mode = axis == 0 ? fitter->horizontalFit : fitter->verticalFit;
    float size;
    if (mode != FitMode::Unconstrained && UiLayout::HasPreferredSize(rt, axis, size))
        rt->SetSizeWithCurrentAnchors(axis, size);
}

void Arrange(SceneObject* o, int axis) {
    if (!o->activeInHierarchy()) return;
    if (auto* group = LiveComponent<LayoutGroup>(o)) group->Arrange(axis);
    for (auto* c : o->transform()->children()) Arrange(c->sceneObject(), axis);
}

[[maybe_unused]] const bool g_layoutHook =
    Runtime::AddStandingHook(FramePhase::Layout, 0, [] { UiLayout::LayoutAll(); });

}  // namespace

ENGINE_REFLECT(ContentSizeFitter) {}

bool UiLayout::HasPreferredSize(RectTransform* rt, int axis, float& out) {
    SceneObject* o = rt->sceneObject();
    if (auto* g = LiveComponent<LayoutGroup>(o)) {
        out = g->PreferredSize(axis);
        return true;
    }
    if (auto* t = LiveComponent<Text>(o)) {
        out = axis == 0 ? t->preferredWidth() : t->preferredHeight();
        return true;
    }
    if (auto* i = LiveComponent<Image>(o); i && i->sprite) {
        out = i->NativeSize()[axis];
        return true;
    }
    return false;
}

float UiLayout::PreferredSize(RectTransform* rt, int axis) {
    float size;
    if (HasPreferredSize(rt, axis, size)) return size;
    Rect r = rt->CanvasRect();
    return axis == 0 ? r.width : r.height;
}

void UiLayout::LayoutAll() {
    for (auto* canvas : CanvasElements::RootCanvases())
        for (int axis = 0; axis < 2; ++axis) {
            Fit(canvas->sceneObject(), axis);
            Arrange(canvas->sceneObject(), axis);
        }
}

}  // namespace engine
