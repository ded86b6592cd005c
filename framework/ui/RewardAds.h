// What screens call to show a rewarded ad: the callback later tells whether
// the reward was earned. Interstitials and banners show nothing.
#pragma once

#include <functional>

namespace QXPackage {

class RewardAds {
public:
    static inline int interCount = 0;

    static void ViewRewardAd(std::function<void(bool)> callback);
    static bool IsReady();
    static void ShowInterstitial() { interCount = (interCount + 1) % 10; }
    static void ShowBanner() {}
    static void HideBanner() {}
};

}  // namespace QXPackage
