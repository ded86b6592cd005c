// A UI picture straight from a texture (a render texture, a generated image),
// showing the part uvRect (x, y, width, height in 0..1 from the bottom left).
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class RawImage : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.RawImage";
    std::shared_ptr<Texture> texture;
    Color color = Color::White();
    glm::vec4 uvRect{0, 0, 1, 1};
    bool raycastTarget = true;

    template <class V>
    void Fields(V& v) {
        v("texture", texture);
        v("color", color);
        v("uvRect", uvRect);
        v("raycastTarget", raycastTarget);
    }
};

}  // namespace engine
