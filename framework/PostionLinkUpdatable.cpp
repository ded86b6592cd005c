/*
 * Registers the position link with UpdatableBehaviour as its reflected base type.
 */
#include "framework/PostionLinkUpdatable.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(QXPackage::PostionLinkUpdatable) {
    type.BaseType<QXPackage::UpdatableBehaviour>();
}
