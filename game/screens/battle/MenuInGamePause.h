// The pause menu of the battle map (the scene's default back-event menu). Its
// pause button does nothing; the menu's own buttons carry its actions.
#pragma once

#include <string_view>

#include "framework/ui/MenuImmediatly.h"

namespace QXPackage::Vorlane {

class MenuInGamePause : public MenuImmediatly<MenuInGamePause> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuInGamePause";

    void ButtonAct_pause() {}

    template <class V>
    void Fields(V& v) {
        Menu::Fields(v);
    }
};

}  // namespace QXPackage::Vorlane
