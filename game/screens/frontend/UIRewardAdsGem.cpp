/*
 * Pays a gem reward for watching an ad, up to a daily limit. A tap leads either through the ad or,
 * with the "raKey" flag, straight to CallbackRewardAds, which counts the view, pays, redraws and
 * saves.
 */
#include "game/screens/frontend/UIRewardAdsGem.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "framework/Flag.h"
#include "framework/Localization.h"
#include "framework/Pref.h"
#include "framework/Wallet.h"
#include "framework/ui/RewardAds.h"
#include "framework/ui/ToasterMessage.h"
#include "game/data/GameCoreState.h"
#include "game/data/PrefGame.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIRewardAdsGem) {
    type.Method("OnButtonRewardAds", &UIRewardAdsGem::OnButtonRewardAds);
}

// With a limit of 5 and 3 used, 2 remain; a count above the limit gives 0, as does missing tuning
// or user data.
int UIRewardAdsGem::Remaining() {
    auto tuning = Pref<PrefGame>::Instance();
    auto user = UserData::Instance;
    if (!tuning || !user) return 0;
    return std::max(0, tuning->_rewardAdsGemCountInDay - user->_rewardAdsGemCount);
}

void UIRewardAdsGem::OnEnable() {
    if (_effPurchase) _effPurchase->SetActive(false);
    UpdateUI();
}

void UIRewardAdsGem::UpdateUI() {
    int left = Remaining();
    _state.Select(left > 0 ? 0 : 1);
    if (_oRemainCount) _oRemainCount->SetActive(left > 0);
    if (left > 0 && _tRemainCount) _tRemainCount->SetText(std::to_string(left));
}

void UIRewardAdsGem::OnButtonRewardAds() {
    // The watch button lives in state 0 only; a late tap after the last ad pays nothing.
    if (Remaining() <= 0) return;
    // The flag skips only the ad: the reward still uses up one of the day's count.
    if (Flag::Instance && Flag::Instance->GetFlag("raKey") > 0) {
        CallbackRewardAds(true);
        return;
    }
    engine::Ref<UIRewardAdsGem> self(this);
    RewardAds::ViewRewardAd([self](bool success) {
        if (self) self->CallbackRewardAds(success);
    });
}

void UIRewardAdsGem::CallbackRewardAds(bool success) {
    auto user = UserData::Instance;
    auto tuning = Pref<PrefGame>::Instance();
    // Nothing is counted or paid unless the ad succeeded and both data sources exist.
    if (!success || !user || !tuning) {
        if (auto* toast = ToasterMessage::Instance())
            toast->PopMessage(Localization::Get("rewardAdsFailed"), nullptr, "warn");
        return;
    }
    Audio::PlayOneShot("develop");
    user->_rewardAdsGemCount += 1;
    if (Wallet::Instance) Wallet::Instance->AddCredit(std::vector<Cost>{tuning->_rewardAdsReward});
    if (_effPurchase) {
        // Switching off first restarts an effect that is still active from the previous reward.
        _effPurchase->SetActive(false);
        _effPurchase->SetActive(true);
    }
    UpdateUI();
    // Saved last, so the count and the credit are stored together.
    GameCoreState::ImmediatelySaveUserData();
}

}  // namespace QXPackage::Vorlane
