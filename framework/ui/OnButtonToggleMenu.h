// A button that closes the named menu when it is open and opens it otherwise.
#pragma once

#include <string>
#include <string_view>

#include "framework/ui/OnButtonAction.h"

namespace QXPackage {

class OnButtonToggleMenu : public OnButtonAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.OnButtonToggleMenu";

    std::string menu;

    void ButtonAct() override;

    template <class V>
    void Fields(V& v) {
        v("menu", menu);
    }
};

}  // namespace QXPackage
