/*
 * Maps the pointer to a value, and the value to the anchors of the fill and the handle.
 * FromPointer turns a pixel position into a 0 to 1 share of the track, setNormalizedValue scales
 * it to the limits, and setValue clamps, stores, redraws and notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

ENGINE_REFLECT(Slider) {
    type.BaseType<Selectable>();
}

float Slider::Clamp(float v) const {
    // std::clamp needs its bounds in order, while the limits may be given reversed.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
    v = Clamp(v);
    // Compared after clamping, so dragging on past an end or within one whole step raises no
    // repeated event.
    if (v == _value) return;
    _value = v;
    UpdateVisuals();
    onValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float v) {
    _value = Clamp(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero.
    return maxValue == minValue ? 0 : (_value - minValue) / (maxValue - minValue);
}

void Slider::setNormalizedValue(float t) {
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::FromPointer(const PointerEventData& data) {
    // The track is the parent of the handle or fill, else the slider itself.
    RectTransform* track = nullptr;
    for (RectTransform* r : {handleRect.get(), fillRect.get()})
        if (r && r->transform()->parent())
            if ((track = r->transform()->parent()->sceneObject()->GetComponent<RectTransform>())) break;
    if (!track) track = GetComponent<RectTransform>();
    if (!track) return;
    Rect area = track->WorldRect();
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    float t = vertical ? (area.height > 0 ? (data.position.y - area.y) / area.height : 0)
                       : (area.width > 0 ? (data.position.x - area.x) / area.width : 0);
    t = std::clamp(t, 0.0f, 1.0f);
    // With a track from 100 to 300, a pointer at 150 gives 0.25, or 0.75 when reversed.
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
    setNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (isActiveAndEnabled() && IsInteractable()) FromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (isActiveAndEnabled() && IsInteractable()) FromPointer(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Fields exposes _value directly, so a loaded one may lie outside the limits; correcting it
    // raises no event.
    _value = Clamp(_value);
    UpdateVisuals();
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float t = std::clamp(normalizedValue(), 0.0f, 1.0f);
    int axis = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom ? 1 : 0;
    bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    // Only the anchors on the sliding axis change. At 0.25 the fill spans 0 to 0.25, or 0.75 to 1
    // when reversed, with the handle at its moving edge.
    if (RectTransform* f = fillRect.get()) {
        f->anchorMin[axis] = reverse ? 1 - t : 0;
        f->anchorMax[axis] = reverse ? 1 : t;
    }
    if (RectTransform* hnd = handleRect.get()) {
        float at = reverse ? 1 - t : t;
        hnd->anchorMin[axis] = at;
        hnd->anchorMax[axis] = at;
    }
}

}  // namespace engine
