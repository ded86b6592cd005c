// What screens call to show a rewarded video ad. The ad service itself comes
// with the rewarded ads; until a service is bound, every request answers at
// once that no reward was earned, so a screen never waits for an answer.
#pragma once

#include <functional>

namespace QXPackage {

class RewardAds {
public:
    using Callback = std::function<void(bool)>;
    // The service that shows an ad and answers whether the reward was earned.
    static inline std::function<void(Callback)> _service;

    static void ViewRewardAd(Callback callback);
};

}  // namespace QXPackage
