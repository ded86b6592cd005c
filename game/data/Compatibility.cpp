/*
 * Registers the table type for reflection with Model as its base.
 */
#include "game/data/Compatibility.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(QXPackage::Vorlane::Compatibility) {
    type.BaseType<QXPackage::Model<>>();
}
