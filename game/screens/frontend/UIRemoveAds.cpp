/*
 * Picks the owned or not-owned display from the "raKey" flag on each enable; missing flag data
 * counts as not owned.
 */
#include "game/screens/frontend/UIRemoveAds.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/Flag.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIRemoveAds) {}

void UIRemoveAds::OnEnable() {
    if (_effPurchase) _effPurchase->SetActive(false);
    _state.Select(Flag::Instance && Flag::Instance->GetFlag("raKey") > 0 ? 1 : 0);
}

}  // namespace QXPackage::Vorlane
