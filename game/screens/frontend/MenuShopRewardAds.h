// The shop's rewarded-ad page: its ad offers carry the behaviour.
#pragma once

#include <string_view>

#include "framework/ui/MenuImmediatly.h"

namespace QXPackage::Vorlane {

class MenuShopRewardAds : public MenuImmediatly<MenuShopRewardAds> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuShopRewardAds";
};

}  // namespace QXPackage::Vorlane
