// A half-line in world space: an origin and a direction (normalised by whoever
// makes it). Cameras make them through screen points; physics casts them.
#pragma once

#include <glm/glm.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
    glm::vec3 GetPoint(float d) const { return origin + direction * d; }
};

}  // namespace engine
