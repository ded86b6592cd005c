// The main screen's bottom bar: the hangar and the options.
#pragma once

#include <string_view>

#include "framework/ui/MenuWithTween.h"

namespace QXPackage::Vorlane {

class MenuSubBottom : public MenuWithTween<MenuSubBottom> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuSubBottom";

    void OnButtonManageShip();
    void OnButtonOption();
};

}  // namespace QXPackage::Vorlane
