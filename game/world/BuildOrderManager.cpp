/*
 * Looks up the opponents' authored orders: the front build order, and the first ship order of the
 * wanted type or else the front one. The returned pointers point into the vectors, so they hold
 * until those lists change.
 */
#include "game/world/BuildOrderManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

const BuildOrder* BuildOrderManager::GetBuildAction() const {
    if (_aiBuilds.empty()) {
        engine::Log::Warning("BuildOrderManager: no build order is authored");
        return nullptr;
    }
    return &_aiBuilds.front();
}

const ShipOrder* BuildOrderManager::GetShipAction(ShipActionType type) const {
    for (const ShipOrder& order : _aiShips)
        if (order._type == type) return &order;
    return _aiShips.empty() ? nullptr : &_aiShips.front();
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::BuildOrderManager) {
    type.BaseType<QXPackage::ModelStable<>>();
}
