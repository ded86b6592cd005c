// A sphere-shaped collider: a centre in the object's local space and a radius
// (scaled by the largest axis of the object's world scale).
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    static constexpr std::string_view ClassName = "engine.SphereCollider";
    SphereCollider() : Collider(ColliderShape::Sphere) {}
    glm::vec3 center{0};
    float radius = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("center", center);
        v("radius", radius);
        v("isTrigger", isTrigger);
    }
};

}  // namespace engine
