// The phone utilities behind the consent notice: whether the current mobile
// network is in a country that requires privacy consent. A failed country
// query counts as an empty code, and an empty code never asks.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage {

class NativeUtility : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.NativeUtility";

    // The countries that require consent, two lowercase letters each.
    static constexpr std::array<std::string_view, 31> gdpr = {
        "gr", "nl", "dk", "de", "lv", "ro", "lu", "lt", "mt", "be", "bg", "se", "es", "sk", "is", "no",
        "si", "ie", "ee", "gb", "at", "it", "cz", "hr", "cy", "pt", "pl", "fr", "fi", "hu", "li"};

    // Reads the network country code through the platform bridge and answers CheckGDPR of it.
    static bool CheckLanguageCode();
    // False for an empty code; true when the code is in the list, ignoring case.
    static bool CheckGDPR(const std::string& countryCode);
};

}  // namespace QXPackage
