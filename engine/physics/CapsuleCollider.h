// A capsule-shaped collider: a centre in the object's local space, a radius and
// a total height (end to end, caps included) along one local axis (0 x, 1 y,
// 2 z). The radius scales by the larger of the two cross axes' world scale, the
// height by the world scale along its axis.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    static constexpr std::string_view ClassName = "engine.CapsuleCollider";
    CapsuleCollider() : Collider(ColliderShape::Capsule) {}
    glm::vec3 center{0};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    template <class V>
    void Fields(V& v) {
        v("center", center);
        v("radius", radius);
        v("height", height);
        v("direction", direction);
        v("isTrigger", isTrigger);
    }
};

}  // namespace engine
