// A body for the physics step. Kinematic bodies are moved by their transform
// (tweens, scripts) and take no forces; the step only carries them into trigger
// contacts. A dynamic body moves by its velocity, which drag slows down.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class Rigidbody : public Component {
public:
    static constexpr std::string_view ClassName = "engine.Rigidbody";
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    glm::vec3 velocity{0};
    glm::vec3 angularVelocity{0};  // radians per second, world axes

    template <class V>
    void Fields(V& v) {
        v("isKinematic", isKinematic);
        v("useGravity", useGravity);
        v("mass", mass);
        v("drag", drag);
        v("angularDrag", angularDrag);
    }
};

}  // namespace engine
