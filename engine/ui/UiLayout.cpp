/*
 * Sizes and places the elements of root canvases that hold live layout components, once per Layout
 * phase. Layout groups and size fitters enter a tracked list when enabled, and LayoutAll turns
 * that list into root canvases. For each one it records the inputs as bits, skips the canvas if it
 * has settled on the same bits, and otherwise runs Fit then Arrange per axis and records the
 * inputs again. The list, the canvas states and the counter are function statics without locks, so
 * the code has to run on one thread.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasElements.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// Gives the first live component that is a T or derives from it, or null; components that are not
// live are passed over.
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

// Works from the leaves up, so a parent's fitter measures children that already have their fitted
// size on this axis. An inactive object ends the descent for its whole subtree.
void Fit(SceneObject* o, int axis) {
    if (!o->activeInHierarchy()) return;
    for (auto* c : o->transform()->children()) Fit(c->sceneObject(), axis);
    auto* fitter = LiveComponent<ContentSizeFitter>(o);
    auto* rt = o->GetComponent<RectTransform>();
    if (!fitter || !rt) return;
    FitMode mode = axis == 0 ? fitter->horizontalFit : fitter->verticalFit;
    // Read only after HasPreferredSize returned true, the one case in which it is written.
    float size;
    if (mode != FitMode::Unconstrained && UiLayout::HasPreferredSize(rt, axis, size))
        rt->SetSizeWithCurrentAnchors(axis, size);
}

// Works from the root down, the opposite of Fit: a group places its children before their own
// groups divide the space they were given. Objects without a live group are still descended
// through.
void Arrange(SceneObject* o, int axis) {
    if (!o->activeInHierarchy()) return;
    if (auto* group = LiveComponent<LayoutGroup>(o)) group->Arrange(axis);
    for (auto* c : o->transform()->children()) Arrange(c->sceneObject(), axis);
}

// Everything the layout of a canvas reads, as bits: the screen, the fonts, and for
// every object under the canvas that the pass reaches its children, its rectangle and
// the fields of its layout groups, size fitters, labels and images. The same bits
// make the same layout.
class LayoutInputs {
public:
    void Clear() { _words.clear(); }
    bool operator==(const LayoutInputs& other) const { return _words == other._words; }
    // False when the canvas holds a component whose inputs are not known here.
    bool known() const { return _known; }

    void Of(const Canvas& canvas) {
        _words.clear();
        _known = true;
        Add(Application::screenWidth()), Add(Application::screenHeight()), Add(Application::dpi());
        Add(FontLibrary::generation());
        Object(canvas.sceneObject());
    }

    template <class T>
    void operator()(std::string_view, const T& value) {
        Add(value);
    }

private:
    enum Kind { Other, Unknown, Rect, Horizontal, Vertical, Grid, Fitter, Label, Picture, Scaler };
    // Sorts a component by its exact type once and remembers the answer per type. Exact matches
    // come before the casts, so a class derived from Text or Image ends as Unknown: it may depend
    // on inputs that the base class's Fields does not list. A derived RectTransform still counts
    // as Rect.
    static Kind KindOf(const Component* c) {
        static std::unordered_map<const std::type_info*, Kind> kinds;
        auto [it, added] = kinds.try_emplace(&typeid(*c), Other);
        if (added) {
            const std::type_info& t = typeid(*c);
            it->second = t == typeid(HorizontalLayoutGroup)          ? Horizontal
                         : t == typeid(VerticalLayoutGroup)          ? Vertical
                         : t == typeid(GridLayoutGroup)              ? Grid
                         : t == typeid(ContentSizeFitter)            ? Fitter
                         : t == typeid(Text)                         ? Label
                         : t == typeid(Image)                        ? Picture
                         : t == typeid(Canvas)                       ? Scaler
                         : dynamic_cast<const RectTransform*>(c)     ? Rect
                         : dynamic_cast<const LayoutGroup*>(c)       ? Unknown
                         : dynamic_cast<const ContentSizeFitter*>(c) ? Unknown
                         : dynamic_cast<const Text*>(c)              ? Unknown
                         : dynamic_cast<const Image*>(c)             ? Unknown
                         : dynamic_cast<const Canvas*>(c)            ? Unknown
                                                                     : Other;
        }
        return it->second;
    }
    template <class T>
    void Fields(const Component* c) {
        const_cast<T*>(static_cast<const T*>(c))->Fields(*this);
    }
    // Follows the same path as Fit and Arrange, which also stop at inactive objects, so changes
    // inside an inactive subtree do not force a layout.
    void Object(const SceneObject* o) {
        Add(o), Add(o->activeInHierarchy());
        if (!o->activeInHierarchy()) return;
        for (auto& c : o->components()) {
            const Kind kind = KindOf(c.get());
            if (kind == Other) continue;
            if (kind == Rect) {
                auto* rt = static_cast<const RectTransform*>(c.get());
                Add(rt->anchorMin), Add(rt->anchorMax), Add(rt->pivot), Add(rt->anchoredPosition),
                    Add(rt->sizeDelta);
                continue;
            }
            Add(int(kind)), Add(c->isLive());
            switch (kind) {
                case Horizontal:
                    Fields<HorizontalLayoutGroup>(c.get());
                    break;
                case Vertical:
                    Fields<VerticalLayoutGroup>(c.get());
                    break;
                case Grid:
                    Fields<GridLayoutGroup>(c.get());
                    break;
                case Fitter:
                    Fields<ContentSizeFitter>(c.get());
                    break;
                case Label:
                    Fields<Text>(c.get());
                    break;
                case Picture: {
                    Fields<Image>(c.get());
                    auto* image = static_cast<const Image*>(c.get());
                    // The sprite's pixel rectangle is added by value, so a sprite whose rectangle
                    // changes in place still alters the bits.
                    if (image->sprite) Add(image->sprite->PixelRect());
                    break;
                }
                case Scaler:
                    Fields<Canvas>(c.get());
                    break;
                default:
                    // With an unknown component equal bits prove nothing, so LayoutAll lays such a
                    // canvas out on every pass.
                    _known = false;
                    break;
            }
        }
        const auto& children = o->transform()->children();
        // The count tells how many of the following objects belong to this parent, so moving an
        // object to another level changes the bits.
        Add(uint64_t(children.size()));
        for (auto* child : children) Object(child->sceneObject());
    }

    void Add(uint32_t w) { _words.push_back(w); }
    void Add(bool b) { Add(uint32_t(b)); }
    void Add(int i) { Add(uint32_t(i)); }
    // Compared as bits, so a NaN equals itself and cannot keep a canvas from settling, while 0 and
    // -0 count as different.
    void Add(float f) { Add(std::bit_cast<uint32_t>(f)); }
    void Add(uint64_t u) { Add(uint32_t(u)), Add(uint32_t(u >> 32)); }
    void Add(const void* p) { Add(uint64_t(reinterpret_cast<uintptr_t>(p))); }
    template <class T>
    void Add(const std::shared_ptr<T>& p) {
        Add(static_cast<const void*>(p.get()));
    }
    // The length goes first, then the bytes padded with zeros to whole words: "abcde" takes two
    // words for its size 5 and (5 + 3) / 4 = 2 for its text. The length tells padding from real
    // zero bytes.
    void Add(const std::string& text) {
        Add(uint64_t(text.size()));
        const size_t at = _words.size();
        _words.resize(at + (text.size() + 3) / 4, 0);
        if (!text.empty()) std::memcpy(_words.data() + at, text.data(), text.size());
    }
    template <glm::length_t N>
    void Add(const glm::vec<N, float>& v) {
        for (glm::length_t i = 0; i < N; ++i) Add(v[i]);
    }
    void Add(const Color& c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    template <class T>
    requires std::is_enum_v<T>
    void Add(T e) { Add(int(e)); }
    template <class T>
    requires requires(T& t, LayoutInputs& v) { t.Fields(v); }
    void Add(const T& nested) { const_cast<T&>(nested).Fields(*this); }

    std::vector<uint32_t> _words;
    bool _known = true;
};

// Per root canvas: the inputs after its last layout, and whether laying it out
// again on those inputs changed nothing (then it is left alone until they change).
struct CanvasLayoutState {
    LayoutInputs inputs;
    bool settled = false;
};

std::unordered_map<const Canvas*, CanvasLayoutState>& LayoutStates() {
    static std::unordered_map<const Canvas*, CanvasLayoutState> states;
    return states;
}

int& LaidOut() {
    static int count = 0;
    return count;
}

// Initializing this constant registers LayoutAll for the Layout phase at program start; the value
// itself is not read.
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

// Adding twice has no effect, so one Untrack is enough to remove a component however often it was
// enabled.
void UiLayout::Track(Behaviour* b) {
    auto& list = Tracked();
    if (std::find(list.begin(), list.end(), b) == list.end()) list.push_back(b);
}

void UiLayout::Untrack(Behaviour* b) {
    auto& list = Tracked();
    if (auto it = std::find(list.begin(), list.end(), b); it != list.end()) list.erase(it);
}

// Collects the topmost canvas above each tracked component, then filters RootCanvases by that set,
// which gives the result its order and drops a canvas not listed there.
std::vector<Canvas*> UiLayout::CanvasesToLayOut() {
    std::vector<Canvas*> out;
    if (Tracked().empty()) return out;
    // The topmost canvas above each enabled layout component.
    std::vector<Canvas*> holding;
    for (auto* b : Tracked()) {
        if (!b->isLive() || b->isDestroyPending()) continue;
        Canvas* top = nullptr;
        // The walk goes on to the root and each canvas found replaces the last, so for a fitter
        // under canvas B inside canvas A, top ends as A.
        for (Transform* t = b->transform(); t; t = t->parent())
            if (auto* c = t->sceneObject()->GetComponent<Canvas>()) top = c;
        if (top && std::find(holding.begin(), holding.end(), top) == holding.end()) holding.push_back(top);
    }
    if (holding.empty()) return out;
    for (auto* c : CanvasElements::RootCanvases())
        if (std::find(holding.begin(), holding.end(), c) != holding.end()) out.push_back(c);
    return out;
}

// The order decides for objects with several sources: a layout group wins over a label, and a
// label over an image, so a group with a background image is sized by the group. out is written
// only when true is returned; an image without a sprite has no preference.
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
    auto& states = LayoutStates();
    LaidOut() = 0;
    const auto canvases = CanvasesToLayOut();
    // Canvases that left the layout start afresh when they come back.
    std::erase_if(states, [&](const auto& kv) {
        return std::find(canvases.begin(), canvases.end(), kv.first) == canvases.end();
    });
    thread_local LayoutInputs before;
    for (auto* canvas : canvases) {
        CanvasLayoutState& state = states[canvas];
        before.Of(*canvas);
        if (state.settled && before.known() && before == state.inputs) continue;
        ++LaidOut();
        for (int axis = 0; axis < 2; ++axis) {
            Fit(canvas->sceneObject(), axis);
            Arrange(canvas->sceneObject(), axis);
        }
        state.inputs.Of(*canvas);
        // Equal bits before and after mean that the pass changed nothing. A canvas whose first
        // pass moves something is therefore laid out again next frame, and skipped from the third
        // on if the second moved nothing.
        state.settled = state.inputs == before;
    }
}

int UiLayout::laidOutLastFrame() {
    return LaidOut();
}

}  // namespace engine
