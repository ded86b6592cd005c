#include "game/screens/frontend/Manager.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/DayPass.h"
#include "game/data/UserData.h"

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
    if (days == 0) return;
    if (auto user = UserData::Instance) user->_rewardAdsGemCount = 0;
    CheckAndGetAttReward();
}

void Manager::CheckAndGetAttReward() {
    if (auto user = UserData::Instance) user->SetAttRewardFlag(user->GetDaysSinceFirstLogin(), true);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::Manager) {
    type.Method("DayPassCheck", &QXPackage::Vorlane::Manager::DayPassCheck);
}
