/*
 * Registers the module page's type with Menu as its base.
 */
#include "game/screens/frontend/MenuShopModule.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuShopModule) {
    type.BaseType<Menu>();
}

}  // namespace QXPackage::Vorlane
