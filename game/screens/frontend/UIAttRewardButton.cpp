/*
 * Keeps the attendance button in step with the reward data. It refreshes on enable, when the
 * reward list changes and shortly after a day passes; the two subscriptions last only while the
 * button is enabled.
 */
#include "game/screens/frontend/UIAttRewardButton.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/DayPass.h"
#include "framework/ui/MenuManager.h"
#include "game/screens/frontend/ModalAttendanceReward.h"
#include "game/screens/frontend/RefAttReward.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIAttRewardButton) {
    type.Method("OnButtonShowReward", &UIAttRewardButton::OnButtonShowReward);
    type.Method("UpdateUI", &UIAttRewardButton::UpdateUI);
}

void UIAttRewardButton::OnEnable() {
    UpdateUI();
    RefAttReward::_OnAttRewardListChange += {this, &UIAttRewardButton::UpdateUI};
    DayPass::OnDayPass += {this, &UIAttRewardButton::OnDayPass};
}

void UIAttRewardButton::OnDisable() {
    RefAttReward::_OnAttRewardListChange -= {this, &UIAttRewardButton::UpdateUI};
    DayPass::OnDayPass -= {this, &UIAttRewardButton::OnDayPass};
}

void UIAttRewardButton::UpdateUI() {
    int d = RefAttReward::GetDayEstFromGameStart();
    bool inPeriod = d >= 0 && d < RefAttReward::kDays;
    // The state is read only for a day inside the period; the && keeps other values of d out of
    // GetState.
    bool waiting = inPeriod && RefAttReward::GetState(d) == 1;
    if (_uiEff) _uiEff->setEnabled(waiting);
    if (_anchor) _anchor->SetActive(inPeriod);
    // Outside the period the text is left as it was, since the anchor that has just been hidden is
    // what shows the button.
    if (inPeriod) _tRewardCount.Text(waiting ? "1" : "");
}

engine::Routine UIAttRewardButton::UpdateLater() {
    co_await engine::WaitSeconds(0.1f);
    UpdateUI();
}

void UIAttRewardButton::OnDayPass(int day) {
    if (day <= 0) return;
    // Restarts the wait, so several day events in quick succession end in one refresh, 0.1 s after
    // the last.
    if (_pending.valid()) StopRoutine(_pending);
    _pending = StartRoutine(UpdateLater());
}

void UIAttRewardButton::OnButtonShowReward() {
    if (auto* menus = MenuManager::Instance())
        menus->OpenMenu<ModalAttendanceReward>("ModalAttendanceReward");
}

}  // namespace QXPackage::Vorlane
