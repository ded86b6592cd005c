/*
 * Compares each child's horizontal span with the visible span of the content and toggles its scene
 * object. Nothing is recomputed between calls to UpdateChild.
 */
#include "game/screens/frontend/ScrollOptimization.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(ScrollOptimization) {
    type.Method("UpdateChild", &ScrollOptimization::UpdateChild);
}

void ScrollOptimization::UpdateChild() {
    if (!_scrollRect || !_scrollRect->content) return;
    engine::RectTransform* viewport = _scrollRect->viewport
                                          ? _scrollRect->viewport.get()
                                          : _scrollRect->sceneObject()->GetComponent<engine::RectTransform>();
    float x = _scrollRect->content->anchoredPosition.x;
    float width = viewport ? viewport->size().x : 0;
    // Scrolling moves the content to negative x. At x -500, width 400 and margin 50, the span is
    // 450 to 950.
    float left = -x - _margin;
    float right = -x + width + _margin;
    for (auto& c : _child) {
        if (!c) continue;
        // Takes anchoredPosition.x as the child's left edge and sizeDelta.x as its width; touching
        // the border counts as visible.
        bool visible = c->anchoredPosition.x <= right && c->anchoredPosition.x + c->sizeDelta.x >= left;
        if (c->sceneObject()->activeSelf() != visible) c->sceneObject()->SetActive(visible);
    }
}

}  // namespace QXPackage::Vorlane
