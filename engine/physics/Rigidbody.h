// A body for the physics step. Kinematic bodies are moved by their transform
// (tweens, scripts) and take no forces; the step only carries them into trigger
// contacts. A dynamic body moves by its velocity, which drag slows down.
// Forces change the velocity at once, by what they would give over one physics
// step (Force, Acceleration) or at a blow (Impulse, VelocityChange); a kinematic
// body ignores them. The body turns as a solid of unit inertia per unit mass.
#pragma once

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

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

    Rigidbody();
    Rigidbody(const Rigidbody& other);
    Rigidbody& operator=(const Rigidbody&) = delete;
    ~Rigidbody() override;
    // Every body that exists, in no set order (the physics step's quick look).
    static const std::vector<Rigidbody*>& All();

    // The body's place is its object's.
    glm::vec3 position() const;
    void setPosition(const glm::vec3& p);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // A blast at `at`: a push of `force` straight away from it, falling off
    // linearly to nothing at `radius` (0: no fall-off), none beyond. The blast is
    // taken as `upwardsModifier` below `at` for the direction, which lifts the
    // push; a body on the blast point itself is pushed up.
    void AddExplosionForce(float force, const glm::vec3& at, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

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
