/*
 * Steps dynamic 2D bodies by writing their objects' transforms, with velocity kept on the body
 * between steps. A hook set up during static initialisation runs the step in the physics phase. It
 * checks the mode on each call, so a change of mode takes effect at the next one.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/ComponentScan.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REFLECT(Rigidbody2D) {}

glm::vec2 Rigidbody2D::position() const {
    glm::vec3 p = transform()->position();
    return {p.x, p.y};
}

bool Physics2D::Simulate(float dt) {
    if (dt <= 0) return false;
    if (Rigidbody2D::instances() == 0) return true;
    for (auto* body : ComponentScan::Find<Rigidbody2D>()) {
        if (body->bodyType != RigidbodyType2D::Dynamic || body->isDestroyPending()) continue;
        // Velocity changes before position, so the new speed already counts in this step: from
        // rest, with scale 1 and dt 0.02, velocity.y becomes -0.1962 and the body drops 0.003924.
        body->velocity += gravity * body->gravityScale * dt;
        Transform* tf = body->transform();
        glm::vec3 p = tf->position();
        tf->setPosition({p.x + body->velocity.x * dt, p.y + body->velocity.y * dt, p.z});
        if (body->angularVelocity != 0)
            tf->setRotation(Transform::FromEuler({0, 0, body->angularVelocity * dt}) * tf->rotation());
    }
    return true;
}

namespace {
[[maybe_unused]] const bool g_physics2DHook = Runtime::AddStandingHook(FramePhase::Physics, 1, [] {
    if (Physics2D::simulationMode == SimulationMode2D::FixedUpdate)
        Physics2D::Simulate(Time::fixedDeltaTime());
});
}  // namespace

}  // namespace engine
