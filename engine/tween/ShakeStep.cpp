/*
 * Draws a zigzag of random offsets in Begin, then has Apply walk through them and hand the setter
 * the resting value plus the current offset. Each value is built from the saved origin, not from
 * the last one written, so offsets never add up. Apply indexes the points that Begin fills, so
 * Begin must come first.
 */
#include "engine/tween/ShakeStep.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {
namespace {

glm::vec3 RandomUnit(Random& rng) {
    float z = rng.Range(-1.0f, 1.0f);
    float a = rng.Range(0.0f, 6.2831853f);
    // Rounding could push 1 - z * z below zero, and the root would be NaN.
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

// A unit vector at right angles to d.
glm::vec3 Perpendicular(const glm::vec3& d, Random& rng) {
    for (int i = 0; i < 8; ++i) {
        glm::vec3 p = glm::cross(d, RandomUnit(rng));
        // A random vector nearly parallel to d gives a cross product too short to normalise, so
        // another is drawn.
        if (glm::length(p) > 1e-3f) return glm::normalize(p);
    }
    glm::vec3 p = glm::cross(d, std::abs(d.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    return glm::normalize(p);
}

}  // namespace

ShakeStep::ShakeStep(Getter get, Setter set, float seconds, ShakeSettings settings)
    : _get(std::move(get)), _set(std::move(set)), _s(settings) {
    duration = seconds;
}

void ShakeStep::Begin() {
    _origin = _get();
    auto& rng = Random::Shared();
    // Frequency 10 over 0.5 seconds gives n = 5: six points, of which the four inner ones are
    // displaced, with fade at 0.8, 0.6, 0.4 and 0.2.
    int n = std::max(2, int(std::lround(_s.frequency * duration)));
    float spread = glm::radians(std::clamp(_s.randomness, 0.0f, 180.0f));
    _points.assign(size_t(n) + 1, glm::vec3(0));
    glm::vec3 dir = RandomUnit(rng);
    for (int i = 1; i < n; ++i) {
        if (i > 1) {
            dir = -dir;
            float angle = rng.Range(-spread, spread);
            if (angle != 0) dir = glm::normalize(glm::angleAxis(angle, Perpendicular(dir, rng)) * dir);
        }
        float amount = _s.fade ? float(n - i) / float(n) : 1.0f;
        _points[size_t(i)] = dir * _s.amplitude * amount;
    }
}

void ShakeStep::Apply(float progress) {
    float p = std::clamp(progress, 0.0f, 1.0f) * float(_points.size() - 1);
    // At progress 1 this picks the last segment with f = 1, so i + 1 stays in range.
    size_t i = std::min(size_t(p), _points.size() - 2);
    float f = p - float(i);
    glm::vec3 offset = _points[i] + (_points[i + 1] - _points[i]) * f;
    glm::vec3 v = _origin + offset;
    if (_s.snapping) v = glm::round(v);
    _set(v);
}

}  // namespace engine
