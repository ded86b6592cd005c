// A tip button that closes the tip on screen and drops the rest of its group.
#pragma once

#include <string_view>

#include "framework/ui/OnButtonAction.h"

namespace QXPackage::Pellon {

class OnButtonCloseTip : public OnButtonAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.Pellon.OnButtonCloseTip";
    void ButtonAct() override;
};

}  // namespace QXPackage::Pellon
