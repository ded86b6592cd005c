/*
 * Shows one attendance day, with its state taken from RefAttReward and its date counted from the
 * first login. The index given to Init drives both, and the button passes it to the parent popup,
 * which handles the claim.
 */
#include "game/screens/frontend/UIAttRewardSlot.h"

#include <fmt/format.h>

#include "engine/reflect/TypeRegistry.h"
#include "framework/CompositeFormat.h"
#include "framework/Localization.h"
#include "framework/Utility.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/ModalAttendanceReward.h"
#include "game/screens/frontend/RefAttReward.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIAttRewardSlot) {
    type.Method("Init", &UIAttRewardSlot::Init);
    type.Method("OnButtonGetReward", &UIAttRewardSlot::OnButtonGetReward);
}

void UIAttRewardSlot::Init(int index) {
    _index = index;
    UpdateUI();
}

void UIAttRewardSlot::UpdateUI() {
    _stateIndex = RefAttReward::GetState(_index);
    _state.Select(_stateIndex);
    auto user = UserData::Instance;
    // The state is already shown by now; only the date needs the label and the user data.
    if (!_tLimitDay || !user) return;
    // Index 0 is the day of the first login itself. With a first login on 30 January, index 3
    // gives 2 February.
    engine::DateTime day = Utility::GetDateTimeAt(user->_firstLoginDate).AddDays(_index);
    std::string date = fmt::format("{:04}-{:02}-{:02}", day.Year(), day.Month(), day.Day());
    _tLimitDay->SetText(CompositeFormat::Apply(Localization::Get("dayLimits"), {date}));
}

void UIAttRewardSlot::OnButtonGetReward() {
    if (_parentUI) _parentUI->OnButtonGetReward(_index, "");
}

}  // namespace QXPackage::Vorlane
