// A marker component of the tip screens, without behaviour.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage::Pellon {

class UITipTroveSet : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Pellon.UITipTroveSet";
};

}  // namespace QXPackage::Pellon
