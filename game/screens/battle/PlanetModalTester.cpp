/*
 * Each method only sends a named state-machine event, so what opens depends on the handlers of
 * those events; both are registered by name for reflection.
 */
#include "game/screens/battle/PlanetModalTester.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(PlanetModalTester) {
    type.Method("CallPlanetModal", &PlanetModalTester::CallPlanetModal);
    type.Method("CallShipModal", &PlanetModalTester::CallShipModal);
}

void PlanetModalTester::CallPlanetModal() {
    FsmEntity::SendEvent("STARLINK_PLANET");
}

void PlanetModalTester::CallShipModal() {
    FsmEntity::SendEvent("STARLINK_SHIP");
}

}  // namespace QXPackage::Vorlane
