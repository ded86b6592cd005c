// A debugging aid with two buttons that open the star-link lists by their events.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage::Vorlane {

class PlanetModalTester : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.PlanetModalTester";

    void CallPlanetModal();
    void CallShipModal();
};

}  // namespace QXPackage::Vorlane
