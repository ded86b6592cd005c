/*
 * Passes a request and its callback on to the bound service; with none bound, the callback runs
 * before ViewRewardAd returns.
 */
#include "framework/ui/RewardAds.h"

#include "engine/core/Log.h"

namespace QXPackage {

void RewardAds::ViewRewardAd(Callback callback) {
    if (_service) {
        _service(std::move(callback));
        return;
    }
    engine::Log::Warning("RewardAds: no rewarded-ad service");
    if (callback) callback(false);
}

}  // namespace QXPackage
