/*
 * Hands the whole waypoint list to each ship's AI input at start, skipping empty entries and ships
 * without one.
 */
#include "game/units/AIShipController.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/units/Ship.h"
#include "game/units/ShipAI.h"

namespace QXPackage::Vorlane {

void AIShipController::Start() {
    for (auto& s : AIShips)
        if (s && s->_aiInput) s->_aiInput->PatrolPath(Waypoints);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::AIShipController) {}
