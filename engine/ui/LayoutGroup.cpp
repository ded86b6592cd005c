/*
 * Gives the layout groups their list of children and the arithmetic that turns a distance from the
 * top-left corner into anchors, size and position.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (auto* c : transform()->children()) {
        SceneObject* o = c->sceneObject();
        if (!o->activeSelf() || o->isDestroyPending()) continue;
        if (auto* rt = o->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (axis == 0) {
        child->anchorMin.x = child->anchorMax.x = 0;
        child->sizeDelta.x = size;
        // Equal anchors make sizeDelta the size itself, and the position is that of the pivot: pos
        // 10, size 100, pivot 0.5 gives 60.
        child->anchoredPosition.x = pos + size * child->pivot.x;
    } else {
        child->anchorMin.y = child->anchorMax.y = 1;
        child->sizeDelta.y = size;
        // y grows upward, so the distance down is negated: pos 10, size 40, pivot 0.5 gives -30.
        child->anchoredPosition.y = -(pos + size * (1 - child->pivot.y));
    }
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = int(childAlignment);
    // The value is read as a cell of a 3 x 3 table, row by row: 5 gives 1.0 on x and 0.5 on y.
    int index = axis == 0 ? a % 3 : a / 3;
    return float(index) * 0.5f;
}

}  // namespace engine
