// An infinite plane: a unit normal and the signed distance of the origin from
// it, so that dot(normal, p) + distance is zero for points p on the plane.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ray.h"

namespace engine {

struct Plane {
    glm::vec3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    // The plane through a point with that normal (normalised here).
    Plane(const glm::vec3& inNormal, const glm::vec3& inPoint);

    float GetDistanceToPoint(const glm::vec3& p) const { return glm::dot(normal, p) + distance; }
    // Where the ray meets the plane: true with enter = the distance along the ray
    // when it meets it in front of its origin; false for a ray parallel to the
    // plane (enter 0) or one that points away from it (enter negative).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
