// Angle conversions shared by transforms and data loading. Euler angles are in
// degrees and applied Z, then X, then Y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

glm::quat QuatFromEulerDegrees(const glm::vec3& degrees);
glm::vec3 EulerDegreesFromQuat(const glm::quat& q);
// Angles of each axis folded into [0, 360).
glm::vec3 NormalizeAngles(const glm::vec3& degrees);

}  // namespace engine
