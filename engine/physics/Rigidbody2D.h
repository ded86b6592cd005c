// A body for the 2D physics step on the x-y plane. Dynamic bodies fall by the
// 2D gravity and move by their velocity; kinematic and static ones stay where
// their transform puts them.
#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/core/Component.h"

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public Component {
public:
    static constexpr std::string_view ClassName = "engine.Rigidbody2D";
    Rigidbody2D() { ++_instances; }
    Rigidbody2D(const Rigidbody2D& other) : Component(other) { ++_instances; }
    ~Rigidbody2D() override { --_instances; }
    // Bodies that exist (live or not): the step walks the scenes only when there are any.
    static int instances() { return _instances; }

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    glm::vec2 velocity{0};
    float angularVelocity = 0;  // degrees per second about z

    // The body's position on the plane (its transform's x and y).
    glm::vec2 position() const;

    template <class V>
    void Fields(V& v) {
        int type = int(bodyType);
        v("bodyType", type);
        bodyType = RigidbodyType2D(type);
        v("gravityScale", gravityScale);
    }

private:
    static inline int _instances = 0;
};

}  // namespace engine
