/*
 * Holds an index into options and, while open, builds the list as ordinary scene objects under the
 * root canvas. Show creates a transparent blocker and then the list, whose rows call setValue and
 * Hide; the blocker's button only calls Hide. Those objects live outside the dropdown's own
 * subtree, so it has to destroy them itself, which OnDisable does through Hide.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A child filling a rectangle given in the canvas's units from its bottom left.
RectTransform* Place(SceneObject* o, const Rect& r) {
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = {r.x, r.y};
    rt->sizeDelta = {r.width, r.height};
    return rt;
}

// With the anchors at opposite corners, sizeDelta is the difference from the parent's size: 0
// fills it, and the -20 that Show sets on labels makes them 20 narrower.
RectTransform* Fill(SceneObject* o) {
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    return rt;
}

}  // namespace

ENGINE_REFLECT(Dropdown) {
    type.BaseType<Selectable>();
    type.Method("Show", &Dropdown::Show);
    type.Method("Hide", &Dropdown::Hide);
}

// Clamps first, so with three options setValue(7) stores 2, and an unchanged value ends here
// without an event. The value is stored before onValueChanged runs, so listeners read the new one.
void Dropdown::setValue(int v) {
    v = options.empty() ? 0 : std::clamp(v, 0, int(options.size()) - 1);
    if (v == _value) return;
    _value = v;
    RefreshShownValue();
    onValueChanged.Invoke(_value);
}

void Dropdown::SetValueWithoutNotify(int v) {
    _value = options.empty() ? 0 : std::clamp(v, 0, int(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // Code can shorten options without touching _value, so the index is checked again before use.
    bool has = _value >= 0 && _value < int(options.size());
    if (Text* t = captionText.get()) t->text = has ? options[size_t(_value)].text : "";
    if (Image* i = captionImage.get()) {
        i->sprite = has ? options[size_t(_value)].image : nullptr;
        i->setEnabled(i->sprite != nullptr);
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (isShown())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (isShown() || options.empty()) return;
    auto* self = GetComponent<RectTransform>();
    Canvas* canvas = self ? self->rootCanvas() : nullptr;
    if (!canvas) return;
    Transform* root = canvas->transform();
    Rect screen = root->sceneObject()->GetComponent<RectTransform>()
                      ? root->sceneObject()->GetComponent<RectTransform>()->CanvasRect()
                      : Rect{};
    Rect me = self->CanvasRect();

    SceneObject* blocker = SceneObject::Create("Blocker", root);
    Fill(blocker);
    auto* shade = blocker->AddComponent<Image>();
    shade->color = Color::Clear();
    // The buttons hold a Ref instead of this because they sit under the canvas and may outlive the
    // dropdown.
    Ref<Dropdown> ref(this);
    blocker->AddComponent<Button>()->onClick.AddListener([ref] {
        if (Dropdown* d = ref.get()) d->Hide();
    });
    _blocker = blocker;

    float h = itemHeight * float(options.size());
    SceneObject* list = SceneObject::Create("Dropdown List", root);
    // The list hangs from the control's bottom edge: for a control at (100, 300) on a canvas at
    // the origin, three rows of 40 give h = 120 and a list from y = 180 up to 300.
    Place(list, {me.x - screen.x, me.y - screen.y - h, me.width, h});
    list->AddComponent<Image>()->color = listColor;
    _list = list;
    for (size_t i = 0; i < options.size(); ++i) {
        SceneObject* item =
            SceneObject::Create("Item " + std::to_string(i) + ": " + options[i].text, list->transform());
        // Rows are placed from the list's bottom, so the first option needs the highest y: with h
        // = 120 and rows of 40 they start at 80, 40 and 0.
        Place(item, {0, h - itemHeight * float(i + 1), me.width, itemHeight});
        auto* bg = item->AddComponent<Image>();
        bg->color = int(i) == _value ? Color{1, 1, 1, 0.25f} : Color::Clear();
        int index = int(i);
        item->AddComponent<Button>()->onClick.AddListener([ref, index] {
            if (Dropdown* d = ref.get()) {
                d->setValue(index);
                d->Hide();
            }
        });
        SceneObject* label = SceneObject::Create("Item Label", item->transform());
        Fill(label)->sizeDelta = {-20, 0};
        auto* text = label->AddComponent<Text>();
        text->text = options[i].text;
        text->fontSize = itemFontSize;
        text->alignment = TextAlign::Left;
        text->wordWrapping = false;
    }
}

void Dropdown::Hide() {
    if (SceneObject* l = _list.get()) Destroy(l);
    if (SceneObject* b = _blocker.get()) Destroy(b);
    // Cleared here so that isShown is false as soon as Hide returns.
    _list = nullptr;
    _blocker = nullptr;
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::LateUpdate() {
    Selectable::LateUpdate();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine
