/*
 * Registers the purchase cell with UIShipSlot as its reflected base type.
 */
#include "game/screens/frontend/UIShipSlotPurchase.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIShipSlotPurchase) {
    type.BaseType<UIShipSlot>();
}

}  // namespace QXPackage::Vorlane
