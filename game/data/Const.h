// Fixed names shared by the game's rules.
#pragma once

#include <string_view>

namespace QXPackage::Vorlane {

struct Const {
    // The saved flag that removes ads and doubles won rewards.
    static constexpr std::string_view removeAds = "raKey";
};

}  // namespace QXPackage::Vorlane
