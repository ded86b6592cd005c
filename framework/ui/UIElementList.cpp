/*
 * Sorts the list's elements between two parents, the element rect and the hide canvas, by whether
 * they lie between two anchors. UpdateList calls HideOffScreenUI once the layout is done.
 * ChildCount and GetChild read both parents as one sequence, shown elements first, so their index
 * is not an item index.
 */
#include "framework/ui/UIElementList.h"

namespace QXPackage {

bool UIElementList::IsVisible(const engine::RectTransform* rect) const {
    if (!rect || !hideElement.minAnchor || !hideElement.maxAnchor) return true;
    glm::vec3 r = rect->transform()->position();
    glm::vec2 size = rect->size();
    glm::vec3 lo = hideElement.minAnchor->position();
    glm::vec3 hi = hideElement.maxAnchor->position();
    // Takes the position as the top edge: at y 30, height 100 and scale 0.5, an element spans 30
    // down to -20.
    if (axis == ListAxis::Y) return hi.y > r.y - size.y * _uiScale && r.y > lo.y;
    return r.x < hi.x && lo.x < r.x + size.x * _uiScale;
}

void UIElementList::HideOffScreenUI() {
    if (!hideElement.hideCanvas || !elementRect) return;
    _uiScale = (contentsRect ? contentsRect->transform() : elementRect->transform())->lossyScale().x;
    engine::Transform* shown = elementRect->transform();
    engine::Transform* hidden = hideElement.hideCanvas.get();
    auto rectOf = [](engine::Transform* t) {
        return t->sceneObject()->GetComponent<engine::RectTransform>();
    };
    // Walks a copy, because SetParent changes the child list being read.
    std::vector<engine::Transform*> children = shown->children();
    for (int i = int(children.size()) - 1; i >= 0; --i)
        if (!IsVisible(rectOf(children[size_t(i)]))) children[size_t(i)]->SetParent(hidden, true);
    children = hidden->children();
    for (int i = int(children.size()) - 1; i >= 0; --i)
        if (IsVisible(rectOf(children[size_t(i)]))) children[size_t(i)]->SetParent(shown, true);
}

int UIElementList::ChildCount() const {
    int n = elementRect ? int(elementRect->transform()->children().size()) : 0;
    if (hideElement.hideCanvas) n += int(hideElement.hideCanvas->children().size());
    return n;
}

engine::Transform* UIElementList::GetChild(int index) const {
    if (index < 0) return nullptr;
    if (elementRect) {
        const auto& shown = elementRect->transform()->children();
        if (index < int(shown.size())) return shown[size_t(index)];
        // With 3 shown, index 4 becomes hidden child 1.
        index -= int(shown.size());
    }
    if (hideElement.hideCanvas) {
        const auto& hidden = hideElement.hideCanvas->children();
        if (index < int(hidden.size())) return hidden[size_t(index)];
    }
    return nullptr;
}

}  // namespace QXPackage
