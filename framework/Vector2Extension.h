// Vector helpers: random spreads, the angle of a direction, component products.
#pragma once

#include <glm/glm.hpp>

namespace QXPackage {

struct Vector2Extension {
    // (uniform in [-x, x], uniform in [-y, y]), drawn x first.
    static glm::vec2 PickRandomSpread(const glm::vec2& rand);
    // Degrees from +x towards +y, between -90 and 270: (0, -1) gives -90.
    static float Angle(const glm::vec2& dir);
    static glm::vec2 Multiply(const glm::vec2& a, const glm::vec2& b) { return a * b; }
    static glm::vec2 MulX(glm::vec2 a, float b) { return {a.x * b, a.y}; }
    static glm::vec2 MulY(glm::vec2 a, float b) { return {a.x, a.y * b}; }
};

struct Vector3Extension {
    static glm::vec3 PickRandomSpread(const glm::vec3& rand);
    static float Angle(const glm::vec3& dir);
    // The same angle on the ground plane, from x towards z.
    static float AngleXZ(const glm::vec3& dir);
    static glm::vec3 Multiply(const glm::vec3& a, const glm::vec3& b) { return a * b; }
    static glm::vec3 MulX(glm::vec3 a, float b) { return {a.x * b, a.y, a.z}; }
    static glm::vec3 MulY(glm::vec3 a, float b) { return {a.x, a.y * b, a.z}; }
    static glm::vec3 MulZ(glm::vec3 a, float b) { return {a.x, a.y, a.z * b}; }
};

}  // namespace QXPackage
