// A minimal start menu that starts the first chapter's map directly; the game
// mode and the continue flag are left as they stand.
#pragma once

#include <string_view>

#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuImmediatly.h"

namespace QXPackage::Vorlane {

class MenuCustomSelect : public MenuImmediatly<MenuCustomSelect>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuCustomSelect";

    void ButtonAct_Start();
    // Sends "EXIT".
    void OnBackEvent() override;
};

}  // namespace QXPackage::Vorlane
