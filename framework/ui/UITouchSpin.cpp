/*
 * The drag handlers only store a target speed in targetSpeedLerp; OnUpdate moves rotSpeedLerp
 * towards it and turns rotAnchor by the result. dragStart and dragTime carry the drag's state to
 * the click handler.
 */
#include "framework/ui/UITouchSpin.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace QXPackage {

ENGINE_REFLECT(UITouchSpin) {
    type.BaseType<UpdatableBehaviour>();
}

void UITouchSpin::OnBeginDrag(engine::PointerEventData& data) {
    dragTime = engine::Time::time();
    dragStart = true;
    prevDragPos = {data.position.x, data.position.y, 0};
}

void UITouchSpin::OnDrag(engine::PointerEventData& data) {
    // A move from x 100 to x 110 gives -10.
    targetSpeedLerp = prevDragPos.x - data.position.x;
    prevDragPos = {data.position.x, data.position.y, 0};
}

void UITouchSpin::OnEndDrag(engine::PointerEventData&) {
    dragStart = false;
    dragTime = engine::Time::time();
    targetSpeedLerp = 0;
}

void UITouchSpin::OnPointerClick(engine::PointerEventData&) {
    bool recentDrag = dragTime >= 0 && engine::Time::time() - dragTime <= 0.2f;
    if (!recentDrag && !dragStart) onClick.Raise();
}

void UITouchSpin::OnUpdate(float deltaTime, float, float, float) {
    if (!rotAnchor) return;
    // With lerpSpeed 5 a 0.02 s frame closes a tenth of the gap; the clamp keeps a long frame from
    // overshooting.
    rotSpeedLerp += (targetSpeedLerp - rotSpeedLerp) * std::clamp(deltaTime * lerpSpeed, 0.0f, 1.0f);
    rotAnchor->Rotate(rotDir * rotSpeedLerp);
}

}  // namespace QXPackage
