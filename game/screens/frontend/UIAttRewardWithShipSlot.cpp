/*
 * Adds to the attendance slot a mark for a broken run of days and a button that opens the details
 * of the day's ships. The base Init calls the virtual UpdateUI, so the mark is refreshed along
 * with the state and date.
 */
#include "game/screens/frontend/UIAttRewardWithShipSlot.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ModelStable.h"
#include "framework/ui/MenuManager.h"
#include "game/data/PrefGame.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/ModalAttendanceReward.h"
#include "game/screens/frontend/ModalUnitInfoList.h"
#include "game/screens/frontend/RefAttReward.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIAttRewardWithShipSlot) {
    type.BaseType<UIAttRewardSlot>();
    type.Method("OnButtonDetailShip", &UIAttRewardWithShipSlot::OnButtonDetailShip);
}

void UIAttRewardWithShipSlot::UpdateUI() {
    UIAttRewardSlot::UpdateUI();
    auto user = UserData::Instance;
    // Only days before both the slot's day and today can break the run. For index 6 on day 3, days
    // 0 to 2 are checked, so today's unclaimed reward does not count as missed. A slot at index 0
    // checks nothing and shows unbroken.
    int m = std::min(_index, RefAttReward::GetDayEstFromGameStart());
    bool broken = false;
    for (int i = 0; i < m; ++i)
        if (!user || !user->GetAttRewardFlag(i)) broken = true;
    _serialAttState.Select(broken ? 1 : 0);
}

void UIAttRewardWithShipSlot::OnButtonDetailShip() {
    auto tuning = PrefGame::Instance();
    // A day beyond the tuning table opens nothing, and neither does one whose entry has no ids.
    if (!tuning || _index < 0 || size_t(_index) >= tuning->_attRewards.size()) return;
    const auto& ids = tuning->_attRewards[size_t(_index)].itemId;
    if (ids.empty()) return;
    engine::Log::Info("attendance: the ship detail of day " + std::to_string(_index + 1));
    auto* menus = MenuManager::Instance();
    if (auto* modal = menus ? menus->OpenModalMenu<ModalUnitInfoList>("ModalUnitInfoList") : nullptr)
        modal->Init(ids);
}

}  // namespace QXPackage::Vorlane
