#include "framework/ui/RewardAds.h"

#include "framework/ui/RewardAdHandler.h"

namespace QXPackage {

void RewardAds::ViewRewardAd(std::function<void(bool)> callback) {
    RewardAdHandler::ShowRewardVideo(std::move(callback));
    interCount = 0;
}

bool RewardAds::IsReady() {
    return RewardAdHandler::IsVideoReady();
}

}  // namespace QXPackage
