// The shop's module page: its offers carry the behaviour.
#pragma once

#include <string_view>

#include "framework/ui/MenuImmediatly.h"

namespace QXPackage::Vorlane {

class MenuShopModule : public MenuImmediatly<MenuShopModule> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuShopModule";
};

}  // namespace QXPackage::Vorlane
