// Queries against the colliders of the live scene: boxes (oriented by their
// object's rotation, sized by its scale), spheres and capsules, on the layers of
// a mask. Only active, enabled colliders answer; the queries hit triggers too.
// Hits come nearest first; equal distances, overlaps and trigger pairs in the
// order the colliders were made.
//
// The physics step (each fixed step, or Simulate by hand) moves dynamic bodies
// and keeps the trigger contacts: a pair of colliders of which one is a trigger
// and one object carries a rigid body (kinematic or not) is in contact while
// their shapes overlap; both objects' components hear OnTriggerEnter on the first
// step, OnTriggerStay on every step after it and OnTriggerExit when it ends.
#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Ray.h"

namespace engine {

class Collider;
class Component;
class Transform;

struct RaycastHit {
    glm::vec3 point{0};
    // The surface's outward normal at the point (against the ray when it starts inside).
    glm::vec3 normal{0};
    float distance = 0;
    Component* collider = nullptr;   // the collider that was hit
    Transform* transform = nullptr;  // the collider's object
};

class Physics {
public:
    static constexpr int AllLayers = -1;
    static inline glm::vec3 gravity{0, -9.81f, 0};
    // The fixed steps run Simulate; off, only Simulate by hand moves bodies.
    static inline bool autoSimulation = true;
    // Queries and the step ask the grid of ColliderGrid for the colliders near
    // them; off, they test every collider (same answers, slower).
    static inline bool broadPhase = true;

    // The nearest hit within maxDistance along the (normalised) direction.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance, int layerMask = AllLayers);
    // Every hit within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance, int layerMask = AllLayers);
    // The colliders that touch the sphere, in the order they were made.
    static std::vector<Component*> OverlapSphere(const glm::vec3& center, float radius,
                                                 int layerMask = AllLayers);
    // Sweeps an unrotated box of those half extents from center along direction:
    // the first collider whose bounds it meets within maxDistance.
    static bool BoxCast(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                        RaycastHit& hit, float maxDistance, int layerMask = AllLayers);
    // A collider's world-space bounding box; empty at the origin for anything else.
    static Bounds GetBounds(const Component* collider);
    static Bounds GetBounds(const Collider* collider);
    static bool IsCollider(const Component* c);
    static bool IsTrigger(const Component* c);

    // One physics step of dt seconds: dynamic bodies, then trigger contacts.
    static void Simulate(float dt);
    // Forgets the contacts (a fresh world).
    static void ResetContacts();
};

}  // namespace engine
