// Enters its button in the menu manager's registry under a name while it is
// enabled, so that tutorial steps can find and press it; a click raises
// MenuManager.OnNamedButtonClick with the name. Disabling removes the name
// only while the registry still holds this button under it.
#pragma once

#include <string>
#include <string_view>

#include "framework/ui/OnButtonAction.h"

namespace QXPackage {

class NamedButton : public OnButtonAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.NamedButton";

    std::string buttonName;
    bool persist = false;

    void ButtonAct() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("buttonName", buttonName);
        v("persist", persist);
    }
};

}  // namespace QXPackage
