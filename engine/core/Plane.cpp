/*
 * Builds planes from a normal and a point, and intersects them with rays.
 */
#include "engine/core/Plane.h"

#include <cmath>

namespace engine {

Plane::Plane(const glm::vec3& inNormal, const glm::vec3& inPoint) {
    float len = glm::length(inNormal);
    // A zero normal has no direction, so up stands in and the division is avoided.
    normal = len > 0 ? inNormal / len : glm::vec3(0, 1, 0);
    distance = -glm::dot(normal, inPoint);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = glm::dot(ray.direction, normal);
    // Origin height 10 above the ground, direction straight down: -10 / -1 gives enter = 10.
    float height = -glm::dot(ray.origin, normal) - distance;
    if (std::fabs(along) < 1e-7f) {
        enter = 0;
        return false;
    }
    enter = height / along;
    return enter > 0;
}

}  // namespace engine
