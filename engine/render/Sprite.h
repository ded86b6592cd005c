// A rectangle of a texture with a pivot, as images and inline text icons use.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

class Sprite : public Asset {
public:
    static constexpr std::string_view ClassName = "engine.Sprite";
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0, 0, 0, 0};  // x, y, width, height in texture pixels
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec4 border{0, 0, 0, 0};  // left, bottom, right, top for sliced images

    template <class V>
    void Fields(V& v) {
        v("texture", texture);
        v("rect", rect);
        v("pivot", pivot);
        v("border", border);
    }
};

}  // namespace engine
