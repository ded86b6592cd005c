// A menu option that gives keyboard focus to a button when its menu opens.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "framework/ui/IMenuEventHandler.h"

namespace QXPackage {

class MenuOptFocusUI : public engine::Behaviour, public IMenuEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.MenuOptFocusUI";
    engine::Ref<engine::Button> focusBtn;

    void OnMenuOpening() override;
    void OnMenuLive() override {}
    void OnMenuStateChange() override {}
    void OnMenuClosing() override {}

    template <class V>
    void Fields(V& v) {
        v("focusBtn", focusBtn);
    }
};

}  // namespace QXPackage
