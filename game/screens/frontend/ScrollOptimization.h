// Keeps a long horizontal list cheap: the children outside the viewport (with
// a margin) are switched off, and only those whose state changes are touched.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace QXPackage::Vorlane {

class ScrollOptimization : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ScrollOptimization";

    engine::Ref<engine::ScrollRect> _scrollRect;
    std::vector<engine::Ref<engine::RectTransform>> _child;
    float _margin = 0;

    // Bound to the scroll view's value change by the screen's template.
    void UpdateChild();

    template <class V>
    void Fields(V& v) {
        v("_scrollRect", _scrollRect);
        v("_child", _child);
        v("_margin", _margin);
    }
};

}  // namespace QXPackage::Vorlane
