/*
 * Mirrors this rect's anchored position and visibility onto the linked rects; empty entries are
 * skipped.
 */
#include "game/screens/battle/UIPositionLink.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIPositionLink) {}

void UIPositionLink::SetTargetsActive(bool on) {
    for (auto& t : _targetUI)
        if (t) t->sceneObject()->SetActive(on);
}

void UIPositionLink::OnEnable() {
    SetTargetsActive(true);
}

void UIPositionLink::OnDisable() {
    SetTargetsActive(false);
}

void UIPositionLink::LateUpdate() {
    auto* own = GetComponent<engine::RectTransform>();
    if (!own) return;
    // The copied value is relative to each rect's own anchors, so targets need matching anchors
    // and parent layout to land on the same spot.
    for (auto& t : _targetUI)
        if (t) t->anchoredPosition = own->anchoredPosition;
}

}  // namespace QXPackage::Vorlane
