// A flat box collider on the x-y plane: an offset and a size.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class BoxCollider2D : public Component {
public:
    static constexpr std::string_view ClassName = "engine.BoxCollider2D";
    glm::vec2 offset{0};
    glm::vec2 size{1};

    template <class V>
    void Fields(V& v) {
        v("offset", offset);
        v("size", size);
    }
};

}  // namespace engine
