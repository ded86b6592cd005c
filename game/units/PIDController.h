// A three-term controller on a 3-vector error: proportional, integral and
// derivative gains. A step of no time (a paused game) adds nothing to the
// integral and leaves the derivative out, so it never divides by zero.
#pragma once

#include <glm/glm.hpp>

namespace QXPackage::Vorlane {

class PIDController {
public:
    PIDController(float pFactor, float iFactor, float dFactor)
        : pFactor(pFactor), iFactor(iFactor), dFactor(dFactor) {}

    glm::vec3 Update(glm::vec3 currentError, float timeFrame);

    float pFactor, iFactor, dFactor;
    glm::vec3 _integral{0};
    glm::vec3 _lastError{0};
};

}  // namespace QXPackage::Vorlane
