// The UI placement of an object on a canvas: anchors in the parent's rectangle,
// a pivot, the anchored position and the size difference (as in most UI kits).
// Rectangles have their origin at the bottom left. Canvas units are scaled to
// screen pixels by the root canvas's scale factor.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class Canvas;

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(const glm::vec2& p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
    glm::vec2 center() const { return {x + width / 2, y + height / 2}; }

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("width", width);
        v("height", height);
    }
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
    // The rectangle in canvas units, walking up to the canvas (a root canvas spans the screen).
    Rect CanvasRect() const;
    // The rectangle in screen pixels.
    Rect WorldRect() const;
    glm::vec2 size() const {
        Rect r = CanvasRect();
        return {r.width, r.height};
    }
    // The topmost canvas above (or on) this object, and its scale (1 without one).
    Canvas* rootCanvas() const;
    float canvasScale() const;
    // Sets the size on one axis (0 x, 1 y) in canvas units, keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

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
