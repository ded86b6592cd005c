// Ray queries against the colliders of the live scene: boxes (oriented by their
// object's rotation, sized by its scale) and spheres, on the layers of a mask.
// Only active, enabled colliders answer; triggers are hit too, as nothing here
// tells them apart. Hits come nearest first.
#pragma once

#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Ray.h"

namespace engine {

class Component;
class Transform;

struct RaycastHit {
    glm::vec3 point{0};
    float distance = 0;
    Component* collider = nullptr;  // the box or sphere collider that was hit
    Transform* transform = nullptr;  // the collider's object
};

class Physics {
public:
    static constexpr int AllLayers = -1;

    // The nearest hit within maxDistance along the (normalised) direction.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance, int layerMask = AllLayers);
    // Every hit within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance, int layerMask = AllLayers);
};

}  // namespace engine
