// A tip button that closes the tip group on screen.
#pragma once

#include <string_view>

#include "framework/ui/OnButtonAction.h"

namespace QXPackage::Pellon {

class OnButtonCloseTip : public OnButtonAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.Pellon.OnButtonCloseTip";
    void ButtonAct() override;

    template <class V>
    void Fields(V&) {}
};

}  // namespace QXPackage::Pellon
