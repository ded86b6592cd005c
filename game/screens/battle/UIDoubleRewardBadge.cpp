/*
 * Registers the badge type with reflection; there is no logic here.
 */
#include "game/screens/battle/UIDoubleRewardBadge.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIDoubleRewardBadge) {}

}  // namespace QXPackage::Vorlane
