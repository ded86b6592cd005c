/*
 * Places a fixed set of cell rectangles in a grid and switches off the surplus. Init stores the
 * size and applies it through UpdateUI, so a directly changed _size shows only after UpdateUI runs
 * again.
 */
#include "game/data/UIGridElement.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

void UIGridElement::Init(glm::ivec2 size) {
    _size = size;
    UpdateUI();
}

void UIGridElement::UpdateUI() {
    size_t next = 0;
    for (int r = 0; r < _size.y; ++r) {
        for (int c = 0; c < _size.x && next < _gridElement.size(); ++c) {
            auto* cell = _gridElement[next++].get();
            // A null entry still uses up its grid position, so later cells do not shift.
            if (!cell) continue;
            cell->sceneObject()->SetActive(true);
            // Rows go downwards, hence the negative y: with size 10 and interval 2, column 1 of
            // row 2 sits at (12, -24).
            cell->anchoredPosition = {float(c) * (_elementSize.x + _interval.x),
                                      -float(r) * (_elementSize.y + _interval.y)};
        }
    }
    for (; next < _gridElement.size(); ++next)
        if (auto* cell = _gridElement[next].get()) cell->sceneObject()->SetActive(false);
}

glm::vec2 UIGridElement::GetAnchoredPos(glm::ivec2 pos) const {
    return {(_elementSize.x + _interval.x) * float(pos.x), -(_elementSize.y + _interval.y) * float(pos.y)};
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::UIGridElement) {}
