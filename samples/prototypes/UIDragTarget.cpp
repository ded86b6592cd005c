/*
 * Publishes the palette and point offsets that cells read through statics, then drives the drag
 * frame by frame. OnEnable must have filled both before cells can react properly.
 */
#include "samples/prototypes/UIDragTarget.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(UIDragTarget) {}

void UIDragTarget::OnEnable() {
    _SlotColors = _slotColor;
    if (_dragTarget) _dragTarget->sceneObject()->SetActive(false);
    _OverPoints.clear();
    for (auto& anchor : _pointAnchor) {
        if (!anchor) {
            // A missing anchor still adds a point, at the pointer itself.
            _OverPoints.emplace_back(0.0f, 0.0f);
            continue;
        }
        // Scaled to screen pixels, because cells add these offsets to the pointer position.
        _OverPoints.push_back(anchor->anchoredPosition * anchor->canvasScale());
    }
}

void UIDragTarget::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::A)) {
        _IsInDrag = !_IsInDrag;
        engine::Log::Info(_IsInDrag ? "(drag start)" : "(drag end)");
        if (_dragTarget) _dragTarget->sceneObject()->SetActive(_IsInDrag);
        if (!_IsInDrag) _OnDragEnd.Raise();
    }
    if (!_IsInDrag || !_dragTarget) return;
    const glm::vec2 point = engine::Input::mousePosition();
    const float scale = _dragTarget->canvasScale();
    if (scale > 0) {
        const engine::Rect r = _dragTarget->WorldRect();
        const glm::vec2 pivot(r.x + r.width * _dragTarget->pivot.x, r.y + r.height * _dragTarget->pivot.y);
        // The pixel distance is divided back into canvas units: at scale 2, a pointer 100 pixels
        // right of the pivot moves the piece by 50.
        _dragTarget->anchoredPosition += (point - pivot) / scale;
    }
    _OnDragUpdate.Raise(point);
}
