/*
 * Registers the scale holder with its base type and makes SetInitScale callable by name.
 */
#include "framework/LocalScaleFixUpdatable.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(QXPackage::LocalScaleFixUpdatable) {
    type.BaseType<QXPackage::UpdatableBehaviour>();
    type.Method("SetInitScale", &QXPackage::LocalScaleFixUpdatable::SetInitScale);
}
