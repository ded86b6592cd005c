/*
 * Computes a grid of equal cells and places the children in it. GridShape is the shared step:
 * PreferredSize turns its counts into a size and Arrange turns them into positions. In flexible
 * mode the column count comes from the current width, so the row count, and with it the height, is
 * right only once the width is settled.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REFLECT(GridLayoutGroup) {}

glm::ivec2 GridLayoutGroup::GridShape() const {
    int n = int(Children().size());
    int cols = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
    } else if (constraint == GridConstraint::FixedRowCount) {
        int rows = std::max(1, constraintCount);
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        cols = std::max(1, (n + rows - 1) / rows);
    } else if (auto* own = GetComponent<RectTransform>()) {
        float width = own->CanvasRect().width - PaddingTotal(0);
        float step = cellSize.x + spacing.x;
        // n cells need n * step less one spacing, so one spacing is added first: width 320, cell
        // 100 and spacing 10 give 330.001 / 110, so 3 columns. The 0.001 keeps rounding from
        // losing a column that just fits.
        cols = step > 0 ? std::max(1, int(std::floor((width + spacing.x + 0.001f) / step))) : 1;
    }
    if (constraint != GridConstraint::FixedColumnCount) cols = std::min(cols, std::max(1, n));
    int rows = std::max(1, (n + cols - 1) / cols);
    return {cols, rows};
}

float GridLayoutGroup::PreferredSize(int axis) const {
    glm::ivec2 shape = GridShape();
    int count = axis == 0 ? shape.x : shape.y;
    if (Children().empty()) count = 0;
    float cell = axis == 0 ? cellSize.x : cellSize.y, gap = axis == 0 ? spacing.x : spacing.y;
    return PaddingTotal(axis) + float(count) * cell + float(std::max(0, count - 1)) * gap;
}

void GridLayoutGroup::Arrange(int axis) {
    auto* own = GetComponent<RectTransform>();
    if (!own) return;
    auto children = Children();
    glm::ivec2 shape = GridShape();
    Rect r = own->CanvasRect();
    // Empty columns of a fixed count are left out here, so alignment works on the occupied ones.
    int used = axis == 0 ? std::min(shape.x, int(children.size())) : shape.y;
    float cell = axis == 0 ? cellSize.x : cellSize.y, gap = axis == 0 ? spacing.x : spacing.y;
    float block = float(used) * cell + float(std::max(0, used - 1)) * gap;
    float available = (axis == 0 ? r.width : r.height) - PaddingTotal(axis);
    float start = PaddingBefore(axis) + (available - block) * AlignmentOnAxis(axis);
    for (size_t i = 0; i < children.size(); ++i) {
        int index = axis == 0 ? int(i) % shape.x : int(i) / shape.x;
        SetChildAlongAxis(children[i], axis, start + float(index) * (cell + gap), cell);
    }
}

}  // namespace engine
