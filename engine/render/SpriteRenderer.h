// Draws a sprite in the world as a textured quad.
#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.SpriteRenderer";
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    // The sorting layer's name; kept for the game's sprite ordering, drawing goes by sortingOrder.
    std::string sortingLayer = "Default";
    bool flipX = false;
    // The drawn size in world units; zero: the sprite's own (pixels over pixels per unit).
    glm::vec2 size{0, 0};

    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
        v("color", color);
        v("sortingOrder", sortingOrder);
        v("sortingLayer", sortingLayer);
        v("flipX", flipX);
        v("size", size);
    }
};

}  // namespace engine
