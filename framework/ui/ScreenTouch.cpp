/*
 * Turns touches into a smoothed pinch and pan. For each gesture OnUpdate finds a raw delta, zero
 * when the finger count does not match, and eases a running value toward it, so listeners hear a
 * motion fade after release.
 */
#include "framework/ui/ScreenTouch.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/EventSystem.h"

namespace QXPackage {

ENGINE_REFLECT(ScreenTouch) {
    type.BaseType<UpdatableBehaviour>();
}

void ScreenTouch::DoOnEnable() {
    _isPanStart = false;
    _lerpZoom = 0;
}

void ScreenTouch::OnUpdate(float deltaTime, float, float, float) {
    // The clamp stops a long frame from overshooting: at speed 30, 1/60 s gives 0.5, while 0.1 s
    // would give 3 and is held at 1.
    float k = std::clamp(_lerpSpeed * deltaTime, 0.0f, 1.0f);
    int count = engine::Input::touchCount();
    if (_usePinch) {
        float d = 0;
        if (count == 2) {
            engine::Touch a = engine::Input::GetTouch(0), b = engine::Input::GetTouch(1);
            float previous = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
            // Positive when the fingers close in: 300 apart before and 280 now gives 20.
            d = previous - glm::length(a.position - b.position);
        }
        _deltaZoom = d;
        _lerpZoom += (d * _pinchScale - _lerpZoom) * k;
        _onPinchDelta.Raise(_lerpZoom);
    }
    if (_usePan) {
        glm::vec2 raw{0};
        if (count != 1) {
            _isPanStart = false;
        } else if (_isPanStart) {
            raw = engine::Input::GetTouch(0).deltaPosition;
        } else if (!engine::EventSystem::RaycastAll(engine::Input::GetTouch(0).position).empty()) {
            // A touch on the UI starts no pan.
        } else {
            _isPanStart = true;
            // The starting frame repeats the last raw delta, which is 0 after a frame without a
            // pan; the finger's own movement counts from the next frame.
            raw = _deltaPan;
        }
        _deltaPan = raw;
        _lerpPan += (raw * _panScale - _lerpPan) * k;
        _onPanDelta.Raise(_lerpPan);
    }
}

}  // namespace QXPackage
