/*
 * Places children one after another along the group's main axis and aligns each by itself across
 * it. Each call handles one axis, and the flag "along" tells which of the two cases it is.
 * PreferredSize and Arrange both measure children through ChildSize, so the size asked for and the
 * placing rest on the same numbers.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

ENGINE_REFLECT(HorizontalLayoutGroup) {}
ENGINE_REFLECT(VerticalLayoutGroup) {}

float HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform* child, int axis) const {
    if (Controls(axis)) return UiLayout::PreferredSize(child, axis);
    Rect r = child->CanvasRect();
    return axis == 0 ? r.width : r.height;
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
    auto children = Children();
    bool along = (axis == 1) == _vertical;
    float total = 0;
    for (auto* c : children) {
        float s = ChildSize(c, axis);
        // Along the main axis sizes add up; across it the largest child decides.
        total = along ? total + s : std::max(total, s);
    }
    if (along && children.size() > 1) total += spacing * float(children.size() - 1);
    return total + PaddingTotal(axis);
}

void HorizontalOrVerticalLayoutGroup::Arrange(int axis) {
    auto* own = GetComponent<RectTransform>();
    if (!own) return;
    auto children = Children();
    if (children.empty()) return;
    Rect r = own->CanvasRect();
    float available = (axis == 0 ? r.width : r.height) - PaddingTotal(axis);
    float align = AlignmentOnAxis(axis);
    bool along = (axis == 1) == _vertical;
    if (!along) {
        for (auto* c : children) {
            float size = Controls(axis) && Expands(axis) ? available : ChildSize(c, axis);
            SetChildAlongAxis(c, axis, PaddingBefore(axis) + (available - size) * align, size);
        }
        return;
    }
    std::vector<float> sizes;
    // The early return above matters here: size() is unsigned, and 0 - 1 would wrap to a huge
    // count.
    float used = spacing * float(children.size() - 1);
    for (auto* c : children) {
        sizes.push_back(ChildSize(c, axis));
        used += sizes.back();
    }
    float spare = available - used;
    float pos = PaddingBefore(axis);
    float slotExtra = 0;
    if (Expands(axis) && spare > 0) {
        // Room 300 with two children of 100 and spacing 20 leaves 80 spare, 40 each. Controlled
        // children grow to 140; others keep 100 in a slot of 140, and centre alignment sets them
        // 20 into it.
        float share = spare / float(children.size());
        if (Controls(axis)) {
            for (auto& s : sizes) s += share;
        } else {
            slotExtra = share;
        }
    } else if (spare > 0) {
        // Alignment shifts the row as a whole only when room is left; overflowing children start
        // at the padding.
        pos += spare * align;
    }
    for (size_t i = 0; i < children.size(); ++i) {
        SetChildAlongAxis(children[i], axis, pos + slotExtra * align, sizes[i]);
        pos += sizes[i] + slotExtra + spacing;
    }
}

}  // namespace engine
