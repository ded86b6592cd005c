// What a pointer ray hit: the UI graphic's object (or a world object from the
// world raycaster), where, and in which order hits were found.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;

struct RaycastResult {
    Ref<SceneObject> gameObject;
    glm::vec2 screenPosition{0};
    glm::vec3 worldPosition{0};
    float distance = 0;
    int index = 0;  // 0 for the topmost hit
    bool fromWorld = false;

    bool isValid() const { return bool(gameObject); }
};

}  // namespace engine
