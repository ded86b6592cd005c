// Shakes a vector value (a position, rotation or scale) around the value it has
// when the step begins, and puts it back there at the end. The shake visits
// frequency x duration points (at least two), moving in straight lines between
// them; each point lies in the direction opposite the previous one, turned by up
// to `randomness` degrees at random, at the full amplitude, or, with fade, at an
// amplitude falling evenly to zero. Amplitude is per axis (0 keeps an axis still).
// Points are drawn from the shared random generator when the step begins.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "engine/tween/TweenStep.h"

namespace engine {

struct ShakeSettings {
    glm::vec3 amplitude{1.0f};
    float frequency = 10;   // points per second
    float randomness = 90;  // degrees, 0 to 180
    bool snapping = false;  // round to whole numbers
    bool fade = true;
};

class ShakeStep : public TweenStep {
public:
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    ShakeStep(Getter get, Setter set, float seconds, ShakeSettings settings);

    void Begin() override;
    void Apply(float progress) override;
    // Offsets from the resting value, first and last zero (after Begin).
    const std::vector<glm::vec3>& points() const { return _points; }

private:
    Getter _get;
    Setter _set;
    ShakeSettings _s;
    glm::vec3 _origin{0};
    std::vector<glm::vec3> _points;
};

}  // namespace engine
