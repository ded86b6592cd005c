// What the stage and chapter result screens share: the title and the won/lost
// tab, the score with its three parts, the reward as the end of the game paid
// it (a win in full, twice with "raKey", a loss half, rounded half to even as
// the wallet pays), and a rewarded ad that pays a won game's reward once more
// when "raKey" is not set. Restart sends "REPLAY"; the back key "EXIT".
#pragma once

#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "framework/Cost.h"
#include "framework/FsmEntity.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"
#include "framework/ui/RewardAds.h"
#include "framework/ui/TabSelectValue.h"

namespace QXPackage::Vorlane {

// The reward rules of a result screen, apart from the screen.
struct ResultReward {
    // The amount the end of the game paid: base x 2 (won with "raKey"), x 1 (won) or x 0.5 (lost),
    // rounded half to even.
    static Cost Paid(const Cost& base, bool won, bool raKey);
    // The player's flag "raKey" is set.
    static bool HasRaKey();
    static std::string RewardText(const Cost& shown);
    // The score's three parts and the total, as the screens show them.
    static std::string ScoreText(int64_t combat, int64_t exploration, int64_t economy, int64_t total);
    static std::string TitleText(bool won) { return won ? "VICTORIOUS" : "DEFEATED"; }
};

class ResultScreenBase {
public:
    engine::Ref<engine::Text> _tTitle;
    engine::Ref<engine::Text> _tScore;
    engine::Ref<engine::Text> _tReward;
    engine::Ref<engine::Text> _tName;
    TabSelectValue _winState;
    TabSelectValue _btnState;
    engine::Ref<engine::SceneObject> _bDoubleRaward;
    engine::Ref<engine::SceneObject> _oDoubleBadge;
    engine::Ref<engine::ParticleSystem> _effRewardAds;

    // The reward before any multiplier, as the end of the game read it.
    Cost _baseReward;
    // What the screen shows now.
    Cost _shownReward;

    virtual ~ResultScreenBase() = default;

    void ButtonAct_Restart();
    void CallbackRewardADs(bool success);
    bool CanOfferAd() const;

    template <class V>
    void ResultFields(V& v) {
        v("_tTitle", _tTitle);
        v("_tScore", _tScore);
        v("_tReward", _tReward);
        v("_tName", _tName);
        v("_winState", _winState);
        v("_btnState", _btnState);
        v("_bDoubleRaward", _bDoubleRaward);
        v("_oDoubleBadge", _oDoubleBadge);
        v("_effRewardAds", _effRewardAds);
    }

protected:
    // Title, tab, score and reward from the base reward and the last result.
    void ShowCommon(const Cost& baseReward);
    void SetReward(const Cost& shown);
    void Show(engine::Ref<engine::SceneObject>& o, bool on);
};

// A result screen menu of type T.
template <class T>
class ResultScreen : public MenuWithTween<T>, public IMenuManagerEventHandler, public ResultScreenBase {
public:
    void OnButtonRewardDouble() {
        if (!CanOfferAd()) return;
        engine::Ref<T> self(static_cast<T*>(this));
        RewardAds::ViewRewardAd([self](bool success) {
            if (self) self->CallbackRewardADs(success);
        });
    }
    void OnBackEvent() override { FsmEntity::SendEvent("EXIT"); }

    template <class V>
    void Fields(V& v) {
        MenuWithTween<T>::Fields(v);
        ResultFields(v);
    }
};

}  // namespace QXPackage::Vorlane
