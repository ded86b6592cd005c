// The scene's menu manager. Declared with the calls the game's phases make; the
// pool of menus, the open list and the panels come with the menu framework.
// Until then no menu is found: OpenMenu logs the name and returns none.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/Singleton.h"

namespace QXPackage {

class MenuManager : public Singleton<MenuManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.MenuManager";

    template <class T>
    T* OpenMenu(const std::string& name) {
        engine::Log::Infof("MenuManager: no menu \"{}\" to open yet", name);
        return nullptr;
    }
    template <class T>
    T* OpenMenu(engine::SceneObject* menuObj) {
        engine::Log::Infof("MenuManager: no menu \"{}\" to open yet", menuObj ? menuObj->name() : "");
        return nullptr;
    }
    void ChangeMainPanelToModal() {}
    void ChangeToPrevUsedPanel() {}
};

}  // namespace QXPackage
