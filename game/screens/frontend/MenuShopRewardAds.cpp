/*
 * Registers the rewarded-ad page with the type registry as a Menu.
 */
#include "game/screens/frontend/MenuShopRewardAds.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuShopRewardAds) {
    type.BaseType<Menu>();
}

}  // namespace QXPackage::Vorlane
