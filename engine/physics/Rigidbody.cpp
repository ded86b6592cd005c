/*
 * Keeps a list of the living bodies and turns pushes into changes of velocity. Constructors add a
 * body to the list and the destructor takes it out, so All() needs no scene search. The push
 * methods only alter the velocity fields; position is read from and written to the object's
 * transform.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// The change of velocity a push gives a body of that mass.
glm::vec3 Change(const glm::vec3& push, ForceMode mode, float mass) {
    // A mass of zero or less counts as 1, which avoids dividing by zero. A Force of 10 on mass 2
    // with a fixed step of 0.02 adds 0.1.
    float m = mass > 0 ? mass : 1;
    switch (mode) {
        case ForceMode::Force:
            return push / m * Time::fixedDeltaTime();
        case ForceMode::Acceleration:
            return push * Time::fixedDeltaTime();
        case ForceMode::Impulse:
            return push / m;
        case ForceMode::VelocityChange:
            return push;
    }
    return glm::vec3(0);
}

std::vector<Rigidbody*>& Bodies() {
    // Never destroyed: bodies held by statics may go after it would.
    static auto* bodies = new std::vector<Rigidbody*>();
    return *bodies;
}

}  // namespace

Rigidbody::Rigidbody() {
    Bodies().push_back(this);
}

// A copy must list its own address, hence the handwritten constructor; a new field has to be added
// here too or copies get its default.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      isKinematic(other.isKinematic),
      useGravity(other.useGravity),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      velocity(other.velocity),
      angularVelocity(other.angularVelocity) {
    Bodies().push_back(this);
}

Rigidbody::~Rigidbody() {
    auto& bodies = Bodies();
    // The last entry fills the gap, so [A, B, C] without A becomes [C, B]. Destroying bodies while
    // iterating All() would upset the loop.
    auto at = std::find(bodies.rbegin(), bodies.rend(), this);
    if (at == bodies.rend()) return;
    *at = bodies.back();
    bodies.pop_back();
}

const std::vector<Rigidbody*>& Rigidbody::All() {
    return Bodies();
}

glm::vec3 Rigidbody::position() const {
    return transform()->position();
}

void Rigidbody::setPosition(const glm::vec3& p) {
    transform()->setPosition(p);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic) return;
    velocity += Change(force, mode, mass);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (isKinematic) return;
    angularVelocity += Change(torque, mode, mass);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& at, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (isKinematic) return;
    glm::vec3 from = at - glm::vec3(0, upwardsModifier, 0);
    glm::vec3 away = position() - from;
    // Measured from the unshifted point, so upwardsModifier bends the direction without changing
    // the strength.
    float distance = glm::length(position() - at);
    if (radius > 0 && distance > radius) return;
    // With radius 10 and distance 4 the share is 0.6, so a force of 100 pushes with 60.
    float share = radius > 0 ? 1 - distance / radius : 1;
    float length = glm::length(away);
    glm::vec3 dir = length > 1e-6f ? away / length : glm::vec3(0, 1, 0);
    AddForce(dir * (force * share), mode);
}

}  // namespace engine
