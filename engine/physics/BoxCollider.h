// A box-shaped collider: a centre and a size in the object's local space.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    static constexpr std::string_view ClassName = "engine.BoxCollider";
    BoxCollider() : Collider(ColliderShape::Box) {}
    glm::vec3 center{0};
    glm::vec3 size{1};

    template <class V>
    void Fields(V& v) {
        v("center", center);
        v("size", size);
        v("isTrigger", isTrigger);
    }
};

}  // namespace engine
