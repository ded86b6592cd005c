// The map marker of a unit. Declared for the units that carry one; the marker
// itself comes with the battle-map screens.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage::Vorlane {

class UIShipInfo : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIShipInfo";
};

}  // namespace QXPackage::Vorlane
