/*
 * Recolours one slot image as drag events arrive. Enabling subscribes the cell to the static
 * events of UIDragTarget, and disabling removes the same two handlers, so the events do not go on
 * calling a disabled cell. Both handlers end in Paint.
 */
#include "samples/prototypes/UICellState.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "samples/prototypes/UIDragTarget.h"

ENGINE_REFLECT(UICellState) {}

void UICellState::OnEnable() {
    if (auto* rect = sceneObject()->GetComponent<engine::RectTransform>()) {
        engine::Rect r = rect->CanvasRect();
        _cellSize = {r.width, r.height};
    }
    UIDragTarget::_OnDragUpdate += {this, &UICellState::OnDragUpdate};
    UIDragTarget::_OnDragEnd += {this, &UICellState::OnDragEnd};
}

void UICellState::OnDisable() {
    UIDragTarget::_OnDragUpdate -= {this, &UICellState::OnDragUpdate};
    UIDragTarget::_OnDragEnd -= {this, &UICellState::OnDragEnd};
}

void UICellState::OnDragUpdate(glm::vec2 point) {
    auto* rect = sceneObject()->GetComponent<engine::RectTransform>();
    bool under = false;
    if (rect) {
        const engine::Rect r = rect->WorldRect();
        for (const glm::vec2& o : UIDragTarget::_OverPoints) {
            const glm::vec2 p = point + o;
            // The edges count as inside, so a point on the border shared by two touching cells
            // marks both.
            if (p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height) {
                under = true;
                break;
            }
        }
    }
    // A cell with `_state` 5 under the piece gives 2 + 1 = 3.
    Paint((under ? 2 : 0) + (_state > 0 ? 1 : 0));
}

void UICellState::OnDragEnd() {
    Paint(_state > 0 ? 1 : 0);
}

void UICellState::Paint(int colourIndex) {
    // Until UIDragTarget has filled its palette, the image keeps its colour.
    if (!_iSlot || colourIndex < 0 || size_t(colourIndex) >= UIDragTarget::_SlotColors.size()) return;
    _iSlot->color = UIDragTarget::_SlotColors[size_t(colourIndex)];
}
