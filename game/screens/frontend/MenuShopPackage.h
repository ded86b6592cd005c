// The shop's package page: its package cards carry the behaviour.
#pragma once

#include <string_view>

#include "framework/ui/MenuImmediatly.h"

namespace QXPackage::Vorlane {

class MenuShopPackage : public MenuImmediatly<MenuShopPackage> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuShopPackage";
};

}  // namespace QXPackage::Vorlane
