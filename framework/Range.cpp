/*
 * Interpolates within an interval and derives whole-number and vector picks from PickFloat.
 */
#include "framework/Range.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace QXPackage {

float Range::Lerp(float t) const {
    return min + std::clamp(t, 0.0f, 1.0f) * (max - min);
}

float Range::PickFloat() const {
    return engine::Random::Shared().Range(min, max);
}

int Range::PickInt() const {
    float value = std::floor(PickFloat());
    // For 0 to 3, a pick of exactly 3 floors to 3 and is lowered to 2, which keeps max itself out.
    if (value < min)
        value = min;
    else if (value > max - 1)
        value = max - 1;
    return int(value);
}

int Range::PickIntRound() const {
    return int(std::nearbyint(PickFloat()));
}

glm::vec3 Range::PickVector3() const {
    float x = PickFloat();
    float y = PickFloat();
    float z = PickFloat();
    return {x, y, z};
}

}  // namespace QXPackage
