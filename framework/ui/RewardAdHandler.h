// Talks to the rewarded-video ad service: keeps one rewarded ad loaded, shows
// it on request and calls the requester back with whether the reward was
// earned, 0.5 s of real time after the ad closes (or fails to open). A load
// that has not answered within LoadTimeout seconds of real time is given up,
// so that the 5 s retry of AdvertiseUpdatable can load again.
#pragma once

#include <functional>
#include <memory>

namespace engine {
class RewardedAd;
}

namespace QXPackage {

class RewardAdHandler {
public:
    static constexpr float LoadTimeout = 30.0f;

    static inline std::shared_ptr<engine::RewardedAd> RewardBasedVideoAd;
    static inline std::function<void(bool)> rewardAction;
    static inline bool loadedReward = false;
    static inline bool isReward = false;
    static inline bool isFullAdOpen = false;
    // Banner layout values; no banner is shown.
    static inline float iosXT = 120, iosXB = 30, bannerHeight = 0, bannerBottom = 0, realHeightScale = 0;
    // Set by tests to stand for the engine's editor.
    static inline bool isEditor = false;
    // The ad service is the local stand-in, which needs no internet to load.
    static inline bool localService = true;

    // Called each time the saved progress is initialised.
    static void Initialize();
    static void RequestRewardVideo();
    static void ShowRewardVideo(std::function<void(bool)> callback);
    static bool IsVideoReady();
    static void RewardAction();
    static float GetScaleFactor();
    static void SetTopOffset();
    static void BaseOffSet();
    // Forgets every ad and request (tests).
    static void Reset();

private:
    static void Subscribe(const std::shared_ptr<engine::RewardedAd>& ad);
    static inline int _loadToken = 0;
    static inline float _loadStart = 0;
};

}  // namespace QXPackage
