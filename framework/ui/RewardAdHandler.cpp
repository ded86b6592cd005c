/*
 * Loads a rewarded ad, shows it and reports the outcome, with all state in static fields that the
 * service's callbacks share. RequestRewardVideo loads an ad and Subscribe wires its events.
 * ShowRewardVideo stores the requester's callback and clears isReward, the reward callback may set
 * it, and the close or failure event calls RewardAction. That hands only the callback to
 * AdvertiseUpdatable; the result stays in isReward. Closing an ad loads no replacement here, which
 * takes another RequestRewardVideo call.
 */
#include "framework/ui/RewardAdHandler.h"

#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/RewardedAds.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/AdvertiseUpdatable.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/MenuPanel.h"
#include "framework/ui/RewardAdState.h"

namespace QXPackage {

namespace {

// The top edge's offset from the top anchor and the bottom edge's from the
// bottom anchor; the horizontal layout stays.
void SetVerticalOffsets(engine::RectTransform* rect, float top, float bottom) {
    // With top = -120, bottom = 30 and a pivot of 0.5, the size delta is -150 and the anchored
    // position is 30 - 75 = -45.
    rect->sizeDelta.y = top - bottom;
    rect->anchoredPosition.y = bottom + rect->sizeDelta.y * rect->pivot.y;
}

}  // namespace

void RewardAdHandler::Initialize() {
    engine::Log::Info("RewardAdHandler: initialising the rewarded-ad service");
    engine::RewardedAds::Initialize([] {});
    RequestRewardVideo();
    AdvertiseUpdatable::InstallAdvertise();
}

void RewardAdHandler::RequestRewardVideo() {
    engine::Log::Info(std::string("isFullAdOpen : ") + (isFullAdOpen ? "True" : "False"));
    if (isFullAdOpen) return;
    if (RewardBasedVideoAd && RewardBasedVideoAd->CanShowAd()) return;
    // loadedReward means that a load is pending, not that an ad is ready: it is set just before
    // Load and cleared by the answer.
    if (loadedReward) {
        if (engine::Time::realtimeSinceStartup() - _loadStart < LoadTimeout) return;
        // The last load never answered: give it up (a late answer is ignored) and load again.
        engine::Log::Warning("Rewarded ad load timed out; loading again");
        loadedReward = false;
    }
    if (RewardBasedVideoAd) {
        RewardBasedVideoAd->Destroy();
        RewardBasedVideoAd = nullptr;
    }
    const auto& state = RewardAdState::Instance();
    std::string unitId = state ? state->androidRewardVideoId : std::string();
    // Flag, start time and token are all set before Load, so that even an answer given during the
    // call finds them in place and can clear the flag.
    loadedReward = true;
    _loadStart = engine::Time::realtimeSinceStartup();
    int token = ++_loadToken;
    engine::RewardedAds::Load(
        unitId, [token](std::shared_ptr<engine::RewardedAd> ad, std::optional<engine::AdError> error) {
            // An answer from an abandoned load must leave before it changes anything; otherwise it
            // would replace the ad and clear the pending flag of the newer load.
            if (token != _loadToken) return;
            if (error || !ad) {
                engine::Log::Info("Rewarded ad failed to load an ad with error : " +
                                  (error ? error->message : std::string()));
            } else {
                engine::Log::Info("Rewarded ad loaded with response : " + ad->GetResponseInfo());
                RewardBasedVideoAd = ad;
                Subscribe(ad);
            }
            loadedReward = false;
        });
}

void RewardAdHandler::Subscribe(const std::shared_ptr<engine::RewardedAd>& ad) {
    ad->OnAdPaid = [](int64_t value, std::string currency) {
        engine::Log::Info("Rewarded ad paid " + std::to_string(value) + " " + currency + ".");
    };
    ad->OnAdImpressionRecorded = [] { engine::Log::Info("Rewarded ad recorded an impression."); };
    ad->OnAdClicked = [] { engine::Log::Info("Rewarded ad was clicked."); };
    ad->OnAdFullScreenContentOpened = [] {
        isFullAdOpen = true;
        engine::Log::Info("Rewarded ad full screen content opened.");
    };
    ad->OnAdFullScreenContentClosed = [] {
        RewardAction();
        isFullAdOpen = false;
        engine::Log::Info("Rewarded ad full screen content closed.");
    };
    ad->OnAdFullScreenContentFailed = [](engine::AdError error) {
        engine::Log::Info("Rewarded ad failed to open full screen content with error : " + error.message);
        // The requester hears false (0.5 s later) instead of waiting for ever.
        isFullAdOpen = false;
        isReward = false;
        RewardAction();
    };
}

void RewardAdHandler::ShowRewardVideo(std::function<void(bool)> callback) {
    if (isEditor) {
        // The editor grants the reward at once, without an ad, a delay or any change to the stored
        // request.
        if (callback) callback(true);
        return;
    }
    rewardAction = std::move(callback);
    // Cleared before the readiness check, so that a request with no ad to show reports false
    // through the same delayed path as a closed ad.
    isReward = false;
    if (!RewardBasedVideoAd || !RewardBasedVideoAd->CanShowAd()) {
        RewardAction();
        return;
    }
    RewardBasedVideoAd->Show([](engine::AdReward reward) {
        engine::Log::Infof("Rewarded ad rewarded the user. Type: {}, amount: {}.", reward.type,
                           reward.amount);
        if (reward.amount > 0) isReward = true;
    });
}

bool RewardAdHandler::IsVideoReady() {
    return RewardBasedVideoAd && RewardBasedVideoAd->CanShowAd();
}

void RewardAdHandler::RewardAction() {
    if (rewardAction) AdvertiseUpdatable::Instance()->WaitCalBack(rewardAction);
}

float RewardAdHandler::GetScaleFactor() {
    float factor = engine::Application::dpi() / 160.0f;
    // Factors up to 2 keep their fraction: 240 dpi gives 1.5. Larger ones become whole: 420 dpi
    // gives 2.625, which rounds to 3. In the default rounding mode a half goes to the even number,
    // so 400 dpi (2.5) gives 2.
    if (factor > 2) factor = std::nearbyint(factor);
    return factor;
}

void RewardAdHandler::SetTopOffset() {
    MenuManager* menus = MenuManager::Instance();
    engine::RectTransform* rect = menus && menus->mainMenuPanel ? menus->mainMenuPanel->_Rect() : nullptr;
    if (!rect) return;
    SetVerticalOffsets(rect, -bannerHeight, bannerBottom);
}

void RewardAdHandler::BaseOffSet() {
    MenuManager* menus = MenuManager::Instance();
    engine::RectTransform* rect = menus && menus->mainMenuPanel ? menus->mainMenuPanel->_Rect() : nullptr;
    if (!rect) return;
    // While realHeightScale has its initial 0, both offsets are 0 and the panel's top and bottom
    // edges lie on its anchors.
    SetVerticalOffsets(rect, -(iosXT * realHeightScale), iosXB * realHeightScale);
}

void RewardAdHandler::Reset() {
    RewardBasedVideoAd = nullptr;
    rewardAction = nullptr;
    loadedReward = isReward = isFullAdOpen = false;
    // Makes a load still in flight stale, so that its answer cannot bring an ad back after the
    // reset.
    ++_loadToken;
}

}  // namespace QXPackage
