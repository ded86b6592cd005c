/*
 * Draws a new speed on each enable, lets the base set the clock, then shows evaluation time 0 at
 * once.
 */
#include "framework/LocalPosRandTimescaleUpdatable.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(LocalPosRandTimescaleUpdatable) {
    type.BaseType<LocalPosUpdatable>();
}

void LocalPosRandTimescaleUpdatable::DoOnEnable() {
    timeScale = timeScaleRange.PickFloat();
    LocalPosUpdatable::DoOnEnable();
    Apply(0);
}

}  // namespace QXPackage
