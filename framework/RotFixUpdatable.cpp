/*
 * Registers RotFixUpdatable with UpdatableBehaviour as base and no methods.
 */
#include "framework/RotFixUpdatable.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(QXPackage::RotFixUpdatable) {
    type.BaseType<QXPackage::UpdatableBehaviour>();
}
