// The desktop stand-in for the phone's platform bridge: the files directory,
// the mobile network's country code and the quit plug-in. The country code is
// a setting: the environment variable <prefix>_NETWORK_COUNTRY (empty for no
// network); without it the device has no telephony service and the query fails.
// Tests set the answer with SetNetworkCountry.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class AndroidBridge {
public:
    // The two-letter code of the current mobile network as the platform gives it
    // (empty without a network); none when the query fails.
    static std::optional<std::string> NetworkCountryIso();
    // none: the query fails, as on a device without telephony.
    static void SetNetworkCountry(std::optional<std::string> code);
    static void ClearNetworkCountry();

    static std::filesystem::path FilesDir();
    // The quit plug-in's "AN_Exit": ends the application.
    static void Exit();
    static int exitCalls();

    static void ResetState();
};

}  // namespace engine
