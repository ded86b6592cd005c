// State action: whether returning to the application opens the default back
// menu (a pause dialog in a running game).
#pragma once

#include <string>
#include <string_view>

#include "framework/PMOnceAction.h"

namespace QXPackage {

class PMMenuOption : public PMOnceAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMMenuOption";

    bool enableGetAppFocusMenu = false;

    template <class V>
    void Fields(V& v) {
        v("actInExitState", actInExitState);
        v("enableGetAppFocusMenu", enableGetAppFocusMenu);
    }

protected:
    void Act() override;
};

}  // namespace QXPackage
