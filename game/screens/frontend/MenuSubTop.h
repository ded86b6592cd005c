// The main screen's top bar: the wallet and the way into the shop.
#pragma once

#include <string_view>

#include "framework/ui/MenuImmediatly.h"

namespace QXPackage::Vorlane {

class MenuSubTop : public MenuImmediatly<MenuSubTop> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuSubTop";

    void OnButtonShop();
};

}  // namespace QXPackage::Vorlane
