// The base of the layout groups: arranges the active children of its object
// inside its rectangle less the padding, aligned by childAlignment, one axis at
// a time (0 x, then 1 y), in the layout phase of every frame. Children are
// driven from the parent's top-left corner: their anchors and positions are
// set, so the values in templates do not matter for them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

struct RectPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
    template <class V>
    void Fields(V& v) {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
};

class LayoutGroup : public Behaviour {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other) = default;
    ~LayoutGroup() override;
    void OnEnable() override;
    void OnDisable() override;

    RectPadding padding;
    TextAlign childAlignment = TextAlign::TopLeft;

    // The size the group wants on one axis, in canvas units.
    virtual float PreferredSize(int axis) const = 0;
    // Places the children on one axis.
    virtual void Arrange(int axis) = 0;

    template <class V>
    void Fields(V& v) {
        v("padding", padding);
        v("childAlignment", childAlignment);
    }

    // The active children with a rectangle, in sibling order.
    std::vector<RectTransform*> Children() const;
    // Positions a child on one axis: pos from the parent's left (x) or top (y) edge.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    // Where in [0, 1] the alignment puts things on an axis (0 left/top).
    float AlignmentOnAxis(int axis) const;
    float PaddingBefore(int axis) const { return axis == 0 ? padding.left : padding.top; }
    float PaddingTotal(int axis) const {
        return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    }
};

}  // namespace engine
