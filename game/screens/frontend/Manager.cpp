/*
 * Turns a day change into attendance marking and, when a reward waits, a queued popup. OnDayPass
 * listens to DayPass only while the component is enabled and passes control to
 * CheckAndGetAttReward, which the day alone steers.
 */
#include "game/screens/frontend/Manager.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/DayPass.h"
#include "framework/ui/MenuManager.h"
#include "game/data/PrefGame.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/ActionQueueManager.h"
#include "game/screens/frontend/ModalAttendanceReward.h"
#include "game/screens/frontend/RefAttReward.h"

namespace QXPackage::Vorlane {

void Manager::OnEnable() {
    DayPass::OnDayPass += {this, &Manager::OnDayPass};
}

void Manager::OnDisable() {
    DayPass::OnDayPass -= {this, &Manager::OnDayPass};
}

void Manager::DayPassCheck() {
    engine::Log::Info("++++start day pass check");
    DayPass::CheckAndUpdateDayPass();
}

void Manager::OnDayPass(int days) {
    engine::Log::Info("---onDayPass------------");
    // Zero days means no change, so the ad gem count survives.
    if (days == 0) return;
    RefAttReward::_OnAttRewardListChange.Raise();
    if (auto user = UserData::Instance) user->_rewardAdsGemCount = 0;
    CheckAndGetAttReward();
}

void Manager::CheckAndGetAttReward() {
    auto user = UserData::Instance;
    if (!user) return;
    int d = RefAttReward::GetDayEstFromGameStart();
    if (d < 0) return;
    if (d < RefAttReward::kDays) user->SetAttRewardFlag(d, true);
    auto tuning = PrefGame::Instance();
    // The reward table has its own length, apart from kDays: with 7 rows, day 7 stops here because
    // the last index is 6.
    if (!tuning || size_t(d) >= tuning->_attRewards.size() || RefAttReward::GetState(d) != 1) return;
    auto* queue = ActionQueueManager::Instance();
    if (!queue) {
        engine::Log::Warning("attendance: no popup queue in the scene; the popup waits for the button");
        return;
    }
    // The action captures nothing and looks up the menu manager when it runs, so it holds no
    // pointer that could go stale while queued.
    queue->RegistAction(
        [] {
            if (auto* menus = MenuManager::Instance()) menus->OpenMenu<ModalAttendanceReward>(kPopupName);
        },
        0.25f);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::Manager) {
    type.StaticMethod("DayPassCheck", &QXPackage::Vorlane::Manager::DayPassCheck);
}
