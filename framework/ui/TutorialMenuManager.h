// Stand-in until the tutorial menu layer is built: the calls the state-machine
// actions make. No instance exists yet, so they are never reached.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "framework/ui/Menu.h"

namespace QXPackage {

class TutorialMenuManager : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.TutorialMenuManager";

    static inline engine::Ref<TutorialMenuManager> _instance;
    static TutorialMenuManager* Instance() { return _instance.get(); }

    Menu* OpenMenu(const std::string& /*name*/) { return nullptr; }
    Menu* FindMenu(const std::string& /*name*/) const { return nullptr; }
    void CloseMenu(const std::string& /*name*/) {}
    void CloseAllMenu() {}
    void DisableAllMenu() {}
};

}  // namespace QXPackage
