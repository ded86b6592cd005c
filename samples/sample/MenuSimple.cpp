/*
 * Registers the menu for reflection, with Menu as its base type.
 */
#include "samples/sample/MenuSimple.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Sample {

ENGINE_REFLECT(MenuSimple) {
    type.BaseType<Menu>();
}

}  // namespace QXPackage::Sample
