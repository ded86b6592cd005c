#include "engine/ui/UiLayout.h"

#include <algorithm>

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
    for (auto& c : o->components())
        if (c->isLive())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

std::vector<Behaviour*>& Tracked() {
    static std::vector<Behaviour*> list;
    return list;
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

ContentSizeFitter::~ContentSizeFitter() {
    UiLayout::Untrack(this);
}
void ContentSizeFitter::OnEnable() {
    UiLayout::Track(this);
}
void ContentSizeFitter::OnDisable() {
    UiLayout::Untrack(this);
}

LayoutGroup::~LayoutGroup() {
    UiLayout::Untrack(this);
}
void LayoutGroup::OnEnable() {
    UiLayout::Track(this);
}
void LayoutGroup::OnDisable() {
    UiLayout::Untrack(this);
}

void UiLayout::Track(Behaviour* b) {
    auto& list = Tracked();
    if (std::find(list.begin(), list.end(), b) == list.end()) list.push_back(b);
}

void UiLayout::Untrack(Behaviour* b) {
    auto& list = Tracked();
    if (auto it = std::find(list.begin(), list.end(), b); it != list.end()) list.erase(it);
}

std::vector<Canvas*> UiLayout::CanvasesToLayOut() {
    std::vector<Canvas*> out;
    if (Tracked().empty()) return out;
    // The topmost canvas above each enabled layout component.
    std::vector<Canvas*> holding;
    for (auto* b : Tracked()) {
        if (!b->isLive() || b->isDestroyPending()) continue;
        Canvas* top = nullptr;
        for (Transform* t = b->transform(); t; t = t->parent())
            if (auto* c = t->sceneObject()->GetComponent<Canvas>()) top = c;
        if (top && std::find(holding.begin(), holding.end(), top) == holding.end()) holding.push_back(top);
    }
    if (holding.empty()) return out;
    for (auto* c : CanvasElements::RootCanvases())
        if (std::find(holding.begin(), holding.end(), c) != holding.end()) out.push_back(c);
    return out;
}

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
    for (auto* canvas : CanvasesToLayOut())
        for (int axis = 0; axis < 2; ++axis) {
            Fit(canvas->sceneObject(), axis);
            Arrange(canvas->sceneObject(), axis);
        }
}

}  // namespace engine
