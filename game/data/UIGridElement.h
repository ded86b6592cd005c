// Lays out the background cells of a design's module grid: row by row, each
// row's columns left to right, using the authored cell elements in order; the
// elements left over are hidden.
#pragma once

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace QXPackage::Vorlane {

class UIGridElement : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIGridElement";

    std::vector<engine::Ref<engine::RectTransform>> _gridElement;
    glm::vec2 _elementSize{0, 0};
    glm::vec2 _interval{0, 0};
    glm::ivec2 _size{0, 0};

    void Init(glm::ivec2 size);
    void UpdateUI();
    // Anchored position of grid cell pos.
    glm::vec2 GetAnchoredPos(glm::ivec2 pos) const;

    template <class V>
    void Fields(V& v) {
        v("_gridElement", _gridElement);
        v("_elementSize", _elementSize);
        v("_interval", _interval);
        v("_size", _size);
    }
};

}  // namespace QXPackage::Vorlane
