/*
 * Works out where the content lies against the viewport along one axis and switches the two hint
 * objects to match. It does so on enabling and whenever UpdateScrollTip is called; nothing here
 * polls for scrolling.
 */
#include "samples/pellon/ScrollTipDisplay.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace QXPackage::Pellon {

ENGINE_REFLECT(ScrollTipDisplay) {
    type.Method("UpdateScrollTip", &ScrollTipDisplay::UpdateScrollTip);
}

void ScrollTipDisplay::OnEnable() {
    if (!_scrollRect) _scrollRect = GetComponent<engine::ScrollRect>();
    UpdateScrollTip();
}

void ScrollTipDisplay::Switch(engine::SceneObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

void ScrollTipDisplay::UpdateScrollTip() {
    if (!_scrollRect || !_scrollRect->content) return;
    engine::RectTransform* content = _scrollRect->content.get();
    engine::RectTransform* viewport =
        _scrollRect->viewport ? _scrollRect->viewport.get() : GetComponent<engine::RectTransform>();
    if (!viewport) return;
    const int k = _dir == ScrollDir::Vertical ? 1 : 0;
    glm::vec2 contentSize = content->size(), viewSize = viewport->size();
    // Position of the content's low edge measured from the viewport's low edge. With a view of
    // 400, content of 1000, pivot and anchor at 1 and position 0 it is 0 - 1000 + 400 = -600, well
    // past a margin of 50, so the first hint shows.
    float e = content->anchoredPosition[k] - contentSize[k] * content->pivot[k] +
              viewSize[k] * content->anchorMin[k];
    float m = _margin;
    engine::SceneObject* before = (_dir == ScrollDir::Vertical ? _oTip2 : _oTip1).get();
    engine::SceneObject* after = (_dir == ScrollDir::Vertical ? _oTip1 : _oTip2).get();
    if (e < -m) Switch(before, true);
    // Exactly at the margin neither test holds and the hint keeps its state.
    if (e > -m) Switch(before, false);
    float extent = _dir == ScrollDir::Vertical ? content->sizeDelta.y : contentSize.x;
    if (e + extent > viewSize[k] + m) Switch(after, true);
    if (e + extent < viewSize[k] + m) Switch(after, false);
}

}  // namespace QXPackage::Pellon
