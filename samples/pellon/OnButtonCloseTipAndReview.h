// A tip button kept for its place in the tip menus; pressing it does nothing.
#pragma once

#include <string_view>

#include "framework/ui/OnButtonAction.h"

namespace QXPackage::Pellon {

class OnButtonCloseTipAndReview : public OnButtonAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.Pellon.OnButtonCloseTipAndReview";
    void ButtonAct() override {}
};

}  // namespace QXPackage::Pellon
