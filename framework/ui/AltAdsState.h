// Settings of the second, unused ad handler.
#pragma once

#include <string>
#include <string_view>

#include "framework/Pref.h"

namespace QXPackage {

class AltAdsState : public Pref<AltAdsState> {
public:
    static constexpr std::string_view ClassName = "QXPackage.AltAdsState";

    std::string androidGameId, iosGameId;

    // The overrides are empty, so loading, saving or resetting through them leaves both ids as
    // they are.
    void LoadPref() override {}
    void SavePref() override {}
    void ResetPref() override {}
    const std::string& GetGameID() const { return androidGameId; }

    template <class V>
    void Fields(V& v) {
        // The visitor gets each id by reference under a fixed name and so can read or write it.
        v("androidGameId", androidGameId);
        v("iosGameId", iosGameId);
    }
};

}  // namespace QXPackage
