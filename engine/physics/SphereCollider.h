// A sphere-shaped collider: a centre in the object's local space and a radius
// (scaled by the largest axis of the object's world scale).
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class SphereCollider : public Component {
public:
    static constexpr std::string_view ClassName = "engine.SphereCollider";
    glm::vec3 center{0};
    float radius = 0.5f;
    bool isTrigger = false;

    template <class V>
    void Fields(V& v) {
        v("center", center);
        v("radius", radius);
        v("isTrigger", isTrigger);
    }
};

}  // namespace engine
