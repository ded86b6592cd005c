/*
 * Draws random spreads from the engine's shared generator and converts directions to degrees with
 * one formula for 2D, 3D and the ground plane.
 */
#include "framework/Vector2Extension.h"

#include <cmath>

#include "engine/core/Random.h"

namespace QXPackage {
namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kRightAngle = 1.5707964f;
float Spread(float v) {
    return engine::Random::Shared().Range(-v, v);
}
}  // namespace

glm::vec2 Vector2Extension::PickRandomSpread(const glm::vec2& rand) {
    float x = Spread(rand.x);
    float y = Spread(rand.y);
    return {x, y};
}

float Vector2Extension::Angle(const glm::vec2& dir) {
    // The swapped arguments measure from +y, and subtracting from a right angle moves zero to +x:
    // (1, 0) gives 0, (-1, 0) gives 180, and a zero vector gives 90.
    return (kRightAngle - std::atan2(dir.x, dir.y)) * kRadToDeg;
}

glm::vec3 Vector3Extension::PickRandomSpread(const glm::vec3& rand) {
    float x = Spread(rand.x);
    float y = Spread(rand.y);
    float z = Spread(rand.z);
    return {x, y, z};
}

float Vector3Extension::Angle(const glm::vec3& dir) {
    return (kRightAngle - std::atan2(dir.x, dir.y)) * kRadToDeg;
}

float Vector3Extension::AngleXZ(const glm::vec3& dir) {
    return (kRightAngle - std::atan2(dir.x, dir.z)) * kRadToDeg;
}

}  // namespace QXPackage
