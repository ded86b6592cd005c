// A box-shaped collider: a centre and a size in the object's local space.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class BoxCollider : public Component {
public:
    static constexpr std::string_view ClassName = "engine.BoxCollider";
    glm::vec3 center{0};
    glm::vec3 size{1};
    bool isTrigger = false;

    template <class V>
    void Fields(V& v) {
        v("center", center);
        v("size", size);
        v("isTrigger", isTrigger);
    }
};

}  // namespace engine
