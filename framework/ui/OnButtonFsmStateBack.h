// A button that steps the current state machine back to its previous state.
#pragma once

#include <string>
#include <string_view>

#include "framework/ui/OnButtonAction.h"

namespace QXPackage {

class OnButtonFsmStateBack : public OnButtonAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.OnButtonFsmStateBack";
    void ButtonAct() override;
};

}  // namespace QXPackage
