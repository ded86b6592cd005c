/*
 * Registers the package page with the type registry as a Menu.
 */
#include "game/screens/frontend/MenuShopPackage.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuShopPackage) {
    type.BaseType<Menu>();
}

}  // namespace QXPackage::Vorlane
