/*
 * Moves the model along local y on a sine of the game time, around the resting place that Start
 * records before the first Update.
 */
#include "game/units/HoveringShip.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

void HoveringShip::Start() {
    if (!shipModel) return;
    initialPosition = shipModel->localPosition();
    hoverOffset = engine::Random::Shared().Range(0.0f, 1.0f);
}

void HoveringShip::Update() {
    if (!shipModel) return;
    // The random share changes the speed, not the phase: frequency 1 and share 0.5 give sin(1.5 *
    // time).
    float y = hoverAmplitude * std::sin(engine::Time::time() * (hoverFrequency + hoverOffset));
    shipModel->setLocalPosition(initialPosition + glm::vec3(0, y, 0));
}

void HoveringShip::GetShip() {
    shipModel = transform()->childCount() > 0 ? transform()->children()[0] : nullptr;
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::HoveringShip) {
    type.Method("GetShip", &QXPackage::Vorlane::HoveringShip::GetShip);
}
