/*
 * Works out and shows the reward and score of a finished game. ShowCommon reads the last result
 * and the player's scores, keeps the base reward and chooses between the ad button and the doubled
 * badge; it pays nothing itself. CallbackRewardADs later starts from that kept base, credits the
 * wallet and swaps the button for the badge, so ShowCommon has to run first.
 */
#include "game/screens/battle/ResultScreen.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"
#include "framework/Audio.h"
#include "framework/Flag.h"
#include "framework/FsmEntity.h"
#include "framework/Localization.h"
#include "framework/Wallet.h"
#include "framework/ui/RewardAds.h"
#include "framework/ui/ToasterMessage.h"
#include "game/data/GameState.h"
#include "game/data/HexaPlayData.h"
#include "game/data/UserData.h"
#include "game/data/UserState.h"

namespace QXPackage::Vorlane {

Cost ResultReward::Paid(const Cost& base, bool won, bool raKey) {
    // A base of 25 gives 25 for a win, 50 for a win with "raKey", and 12.5 for a loss, which the
    // rounding below turns into 12.
    Cost scaled = won ? (raKey ? base * 2.0f : base) : base * 0.5f;
    return {scaled._type, std::nearbyint(scaled._cost)};
}

bool ResultReward::HasRaKey() {
    // Without a Flag service the key counts as not set.
    return Flag::Instance && Flag::Instance->GetFlag("raKey") >= 1;
}

std::string ResultReward::RewardText(const Cost& shown) {
    return Localization::Get("reward") + " " + shown.ToString(false, true);
}

std::string ResultReward::ScoreText(int64_t combat, int64_t exploration, int64_t economy, int64_t total) {
    std::string detail =
        fmt::format("{} <sprite name=pBattle>{}", Localization::Get("pointBattle"), combat) +
        fmt::format("\n{} <sprite name=pExplorer>{}", Localization::Get("pointExplorer"), exploration) +
        fmt::format("\n{} <sprite name=pFactory>{}", Localization::Get("pointFactory"), economy);
    return fmt::format("<size=80%>{}</size>\n{} <sprite name=pts>{}", detail, Localization::Get("score"),
                       total);
}

void ResultScreenBase::Show(engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void ResultScreenBase::SetReward(const Cost& shown) {
    _shownReward = shown;
    if (_tReward) _tReward->SetText(ResultReward::RewardText(shown));
}

void ResultScreenBase::ShowCommon(const Cost& baseReward) {
    bool won = GameState::_stageClear;
    if (_tTitle) _tTitle->SetText(ResultReward::TitleText(won));
    _winState.Select(won ? 0 : 1);
    auto user = UserData::Instance;
    auto game = user ? user->GetPlayData() : nullptr;
    // Team 0 is the player's; if the user, game or team is missing, the score text is left
    // untouched.
    auto player = game ? game->GetTeam(0) : nullptr;
    if (_tScore && player)
        _tScore->SetText(ResultReward::ScoreText(player->_combatScore, player->_explorationScore,
                                                 player->_economyScore, player->_score.Value()));
    // Kept without the multiplier, because the ad callback computes its payment from it.
    _baseReward = baseReward;
    bool raKey = ResultReward::HasRaKey();
    SetReward(ResultReward::Paid(baseReward, won, raKey));
    // The badge and the ad button exclude each other, and a loss shows neither.
    Show(_oDoubleBadge, won && raKey);
    Show(_bDoubleRaward, won && !raKey);
}

void ResultScreenBase::ButtonAct_Restart() {
    FsmEntity::SendEvent("REPLAY");
}

bool ResultScreenBase::CanOfferAd() const {
    // Only a won game without "raKey" offers the ad, and only while its button shows.
    return GameState::_stageClear && !ResultReward::HasRaKey() &&
           (!_bDoubleRaward || _bDoubleRaward->activeSelf());
}

void ResultScreenBase::CallbackRewardADs(bool success) {
    // A failed ad changes neither the reward nor the button, so the player can try again.
    if (!success) {
        if (auto* toast = ToasterMessage::Instance())
            toast->PopMessage(Localization::Get("rewardAdsFailed"), nullptr, "warn");
        return;
    }
    if (_effRewardAds) _effRewardAds->Emit(1);
    Audio::PlayOneShot("develop");
    // "raKey" is passed as false to get the single amount: with a base of 40 the wallet gets 40
    // here, on top of the 40 paid at the end of the game, and the screen then shows 80.
    Cost once = ResultReward::Paid(_baseReward, true, false);
    if (Wallet::Instance)
        Wallet::Instance->AddCredit(std::vector<Cost>{once});
    else
        engine::Log::Error("no wallet!");
    if (auto state = GameState::Instance()) state->_recentRewardDoubled = true;
    SetReward({once._type, once._cost * 2});
    // Where the button is assigned, hiding it also makes CanOfferAd return false, so the same
    // reward is not offered again.
    Show(_bDoubleRaward, false);
    Show(_oDoubleBadge, true);
}

}  // namespace QXPackage::Vorlane
