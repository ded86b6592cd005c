/*
 * Registers DragSpin with the engine's reflection; it adds no behaviour.
 */
#include "game/units/DragSpin.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(DragSpin) {}

}  // namespace QXPackage::Vorlane
