/*
 * Registers the gem page's type with Menu as its base.
 */
#include "game/screens/frontend/MenuShopGem.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuShopGem) {
    type.BaseType<Menu>();
}

}  // namespace QXPackage::Vorlane
