// One live particle of a particle system, as scripts read and write them.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Color.h"

namespace engine {

struct Particle {
    glm::vec3 position{0};
    glm::vec3 velocity{0};
    Color startColor = Color::White();
    float startSize = 1;
    float startLifetime = 1;
    float remainingLifetime = 1;

    // 0 at birth, 1 at death.
    float age01() const { return startLifetime > 0 ? 1 - remainingLifetime / startLifetime : 1; }
};

}  // namespace engine
