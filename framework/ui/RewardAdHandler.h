// The rewarded-ad service's entry point. Declared here with what the saved
// progress calls when it binds its services; loading and showing ads come with
// the rewarded ads.
#pragma once

namespace QXPackage {

class RewardAdHandler {
public:
    // Prepares the rewarded-ad service; nothing to prepare yet.
    static void Initialize() {}
};

}  // namespace QXPackage
