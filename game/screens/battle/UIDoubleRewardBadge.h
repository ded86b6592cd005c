// Marks the "x2" badge object of the result screens; it has no behaviour.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage::Vorlane {

class UIDoubleRewardBadge : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIDoubleRewardBadge";
    template <class V>
    void Fields(V&) {}
};

}  // namespace QXPackage::Vorlane
