// The UI placement of an object on a canvas: anchors in the parent's rectangle,
// a pivot, the anchored position and the size difference (as in most UI kits).
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Component.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(const glm::vec2& p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

class RectTransform : public Component {
public:
    static constexpr std::string_view ClassName = "engine.RectTransform";
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};

    // The rectangle in the parent's space, given the parent's rectangle.
    Rect RectIn(const Rect& parent) const;
    // The rectangle in canvas (screen) pixels, walking up to the canvas.
    Rect WorldRect() const;
    glm::vec2 size() const { return {WorldRect().width, WorldRect().height}; }

    template <class V>
    void Fields(V& v) {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
    }
};

}  // namespace engine
