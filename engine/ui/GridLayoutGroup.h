// Children in a grid of equal cells, row by row from the top left; the number
// of columns fits the width (flexible) or is fixed by a column or row count.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    static constexpr std::string_view ClassName = "engine.GridLayoutGroup";
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;
    // Columns and rows for the current children and width.
    glm::ivec2 GridShape() const;

    template <class V>
    void Fields(V& v) {
        LayoutGroup::Fields(v);
        v("cellSize", cellSize);
        v("spacing", spacing);
        v("constraint", constraint);
        v("constraintCount", constraintCount);
    }
};

}  // namespace engine
