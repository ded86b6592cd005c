// The shop's gem page: its offers and links carry the behaviour.
#pragma once

#include <string_view>

#include "framework/ui/MenuImmediatly.h"

namespace QXPackage::Vorlane {

class MenuShopGem : public MenuImmediatly<MenuShopGem> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuShopGem";
};

}  // namespace QXPackage::Vorlane
