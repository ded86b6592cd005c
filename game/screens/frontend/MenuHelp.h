// The help screen of the front end; the back key leaves it through the graph.
#pragma once

#include <string_view>

#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"

namespace QXPackage::Vorlane {

class MenuHelp : public MenuWithTween<MenuHelp>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuHelp";

    // Sends "BACK".
    void OnBackEvent() override;
};

}  // namespace QXPackage::Vorlane
