/*
 * Registers the panel type for reflection, with no methods bound.
 */
#include "game/screens/frontend/UIRewardAdsRewardBoost.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIRewardAdsRewardBoost) {}

}  // namespace QXPackage::Vorlane
