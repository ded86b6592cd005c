// An empty menu that covers the screen behind the next one; laid out in data.
#pragma once

#include <string_view>

#include "framework/ui/MenuImmediatly.h"

namespace QXPackage::Vorlane {

class MenuCover : public MenuImmediatly<MenuCover> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuCover";
};

}  // namespace QXPackage::Vorlane
