// The rewarded-ad gem offer: gems for watching an ad, a few times a day. Shows
// how many are left today, or that today's are used up; with the ad-removal
// flag the reward is paid without an ad, still counted against the day.
#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/ui/TabSelectValue.h"

namespace QXPackage::Vorlane {

class UIRewardAdsGem : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIRewardAdsGem";

    TabSelectValue _state;  // 0 available, 1 used up for today
    engine::Ref<engine::SceneObject> _oRemainCount;
    engine::Ref<engine::Text> _tRemainCount;
    engine::Ref<engine::SceneObject> _effPurchase;

    // Today's ads left: the daily limit less today's count, never below 0.
    static int Remaining();

    void OnEnable() override;
    void UpdateUI();
    void OnButtonRewardAds();
    void CallbackRewardAds(bool success);

    template <class V>
    void Fields(V& v) {
        v("_state", _state);
        v("_oRemainCount", _oRemainCount);
        v("_tRemainCount", _tRemainCount);
        v("_effPurchase", _effPurchase);
    }
};

}  // namespace QXPackage::Vorlane
