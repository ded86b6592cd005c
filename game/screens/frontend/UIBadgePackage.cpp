/*
 * Sums the packages and the module list that still hold something unowned into one number, shows
 * it as a badge on enable, and sends the player to the shop.
 */
#include "game/screens/frontend/UIBadgePackage.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/MenuShopTab.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIBadgePackage) {
    type.Method("OnButtonGo", &UIBadgePackage::OnButtonGo);
}

// An empty id list adds nothing, since any_of is false on it. With three packages, two of them
// holding an unowned ship, and two unowned modules, the result is 2 + 1 = 3.
int UIBadgePackage::Count() const {
    auto user = UserData::Instance;
    if (!user) return 0;
    int n = 0;
    for (const auto& package : _packages)
        if (std::any_of(package._itemIds.begin(), package._itemIds.end(),
                        [&](const std::string& id) { return !user->IsPurchasedShip(id); }))
            ++n;
    if (std::any_of(_modules._itemIds.begin(), _modules._itemIds.end(),
                    [&](const std::string& id) { return !user->IsPurchasedModule(id); }))
        ++n;
    return n;
}

void UIBadgePackage::OnEnable() {
    int n = Count();
    if (_oBadge) _oBadge->SetActive(n > 0);
    if (n > 0 && _tCount) _tCount->SetText(std::to_string(n));
}

void UIBadgePackage::OnButtonGo() {
    MenuShopTab::_State = 4;
    FsmEntity::SendEvent("SHOP");
}

}  // namespace QXPackage::Vorlane
