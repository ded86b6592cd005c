// The shop's coin page: its exchange slots carry the behaviour.
#pragma once

#include <string_view>

#include "framework/ui/MenuImmediatly.h"

namespace QXPackage::Vorlane {

class MenuShopCoin : public MenuImmediatly<MenuShopCoin> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuShopCoin";
};

}  // namespace QXPackage::Vorlane
