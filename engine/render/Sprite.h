// A rectangle of a texture with a pivot, as images and inline text icons use.
// The rectangle is in texture pixels measured from the top-left corner (as the
// texture's rows are stored); a zero-sized rectangle means the whole texture.
// In the world, pixelsPerUnit texture pixels make one unit.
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
    float pixelsPerUnit = 100;

    // The rectangle in pixels, the whole texture when none is set.
    glm::vec4 PixelRect() const {
        if (rect.z > 0 && rect.w > 0) return rect;
        return texture ? glm::vec4(0, 0, float(texture->width), float(texture->height)) : glm::vec4(0);
    }

    template <class V>
    void Fields(V& v) {
        v("texture", texture);
        v("rect", rect);
        v("pivot", pivot);
        v("border", border);
        v("pixelsPerUnit", pixelsPerUnit);
    }
};

}  // namespace engine
