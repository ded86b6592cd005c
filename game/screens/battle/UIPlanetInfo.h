// The map label of a planet. Declared here with the refresh a planet asks for;
// the label itself comes with the battle-map screens.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage::Vorlane {

class PlanetData;

class UIPlanetInfo : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIPlanetInfo";

    // Shows the planet's name, production per turn and experience.
    void UpdateUI(const PlanetData& data) { (void)data; }
};

}  // namespace QXPackage::Vorlane
