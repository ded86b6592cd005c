/*
 * Refreshes the badge from the remaining ad gems when enabled and, on a press, picks the shop
 * state and sends the shop event.
 */
#include "game/screens/frontend/UIBadgeRewardAds.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "game/screens/frontend/MenuShopTab.h"
#include "game/screens/frontend/UIRewardAdsGem.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIBadgeRewardAds) {
    type.Method("OnButtonGo", &UIBadgeRewardAds::OnButtonGo);
}

void UIBadgeRewardAds::OnEnable() {
    int left = UIRewardAdsGem::Remaining();
    if (_oBadge) _oBadge->SetActive(left > 0);
    if (left > 0 && _tCount) _tCount->SetText(std::to_string(left));
}

void UIBadgeRewardAds::OnButtonGo() {
    // Set before the event, so that a handler run by SendEvent already reads 3.
    MenuShopTab::_State = 3;
    FsmEntity::SendEvent("SHOP");
}

}  // namespace QXPackage::Vorlane
