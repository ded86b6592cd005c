// The rewarded-ad service's identifiers (settings). Only the Android
// rewarded-video unit id is used: it names the ad unit of every load.
#pragma once

#include <string>
#include <string_view>

#include "framework/Pref.h"

namespace QXPackage {

// Settings reached through Instance(), which RewardAdHandler checks for null before it reads
// androidRewardVideoId directly; with no instance it loads with an empty unit id.
class RewardAdState : public Pref<RewardAdState> {
public:
    static constexpr std::string_view ClassName = "QXPackage.RewardAdState";

    std::string androidAppId, iosAppId, androidBannerId, iosBannerId, androidInterstitialId,
        iosInterstitialId, androidRewardVideoId, iosRewardVideoId;

    // The load, save and reset hooks are empty, so calling them neither changes nor stores the
    // ids.
    void LoadPref() override {}
    void SavePref() override {}
    void ResetPref() override {}

    // The getters return the Android ids on every platform, as references that last only as long
    // as this object.
    const std::string& GetAppID() const { return androidAppId; }
    const std::string& GetBannerID() const { return androidBannerId; }
    const std::string& GetInterstitialID() const { return androidInterstitialId; }
    const std::string& GetRewardVideoID() const { return androidRewardVideoId; }

    // The visitor gets each id under its quoted name, the iOS ones included.
    template <class V>
    void Fields(V& v) {
        v("androidAppId", androidAppId);
        v("iosAppId", iosAppId);
        v("androidBannerId", androidBannerId);
        v("iosBannerId", iosBannerId);
        v("androidInterstitialId", androidInterstitialId);
        v("iosInterstitialId", iosInterstitialId);
        v("androidRewardVideoId", androidRewardVideoId);
        v("iosRewardVideoId", iosRewardVideoId);
    }
};

}  // namespace QXPackage
