/*
 * Converts between Euler angles in degrees and quaternions, building the rotation as Y * X * Z and
 * reading the angles back from its matrix.
 */
#include "engine/core/MathUtil.h"

#include <cmath>

namespace engine {

glm::quat QuatFromEulerDegrees(const glm::vec3& d) {
    glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 EulerDegreesFromQuat(const glm::quat& q) {
    // Inverse of Y * X * Z.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // For this order the element equals -sin x; rounding can push it past 1, where asin gives NaN,
    // hence the clamp.
    float sx = -m[2][1];
    sx = std::fmax(-1.0f, std::fmin(1.0f, sx));
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = ±90 degrees, y and z turn about the same axis, so z is fixed at 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return NormalizeAngles(glm::degrees(glm::vec3(x, y, z)));
}

glm::vec3 NormalizeAngles(const glm::vec3& d) {
    auto f = [](float a) {
        float r = std::fmod(a, 360.0f);
        if (r < 0) r += 360.0f;
        // Rounding can leave 359.9999, which counts as 0.
        if (r >= 359.9995f) r = 0;
        return r;
    };
    return {f(d.x), f(d.y), f(d.z)};
}

}  // namespace engine
