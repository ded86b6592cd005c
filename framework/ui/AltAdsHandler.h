// A second ad handler that grants every request at once; the game does not use it.
#pragma once

#include <functional>

namespace QXPackage {

class AltAdsHandler {
public:
    static void Initialize() {}
    static void ShowAd(const std::function<void(bool)>& callback) {
        if (callback) callback(true);
    }
    static bool IsReady() { return true; }
};

}  // namespace QXPackage
