/*
 * Registers the coin page's type with Menu as its base.
 */
#include "game/screens/frontend/MenuShopCoin.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuShopCoin) {
    type.BaseType<Menu>();
}

}  // namespace QXPackage::Vorlane
