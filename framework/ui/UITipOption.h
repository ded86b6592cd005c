// Marks a menu as the open tip menu while it is open, which counts as tutorial
// time (no saving, no back key on the main menus), and marks its tip as seen in
// the saved flags when its object goes.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "framework/ui/IMenuEventHandler.h"

namespace QXPackage {

class UITipOption : public engine::Behaviour, public IMenuEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.UITipOption";

    std::string _endTipName;

    void OnMenuOpening() override;
    void OnMenuLive() override {}
    void OnMenuStateChange() override {}
    void OnMenuClosing() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("_endTipName", _endTipName);
    }

private:
    void ClearOwnMenu();
};

}  // namespace QXPackage
