/*
 * Turns an error into a correction, keeping the running integral and the last error between calls,
 * so separate errors need separate controllers.
 */
#include "game/units/PIDController.h"

namespace QXPackage::Vorlane {

glm::vec3 PIDController::Update(glm::vec3 currentError, float timeFrame) {
    glm::vec3 derivative(0);
    if (timeFrame > 0) {
        _integral += currentError * timeFrame;
        derivative = (currentError - _lastError) / timeFrame;
    }
    _lastError = currentError;
    return currentError * pFactor + _integral * iFactor + derivative * dFactor;
}

}  // namespace QXPackage::Vorlane
