// Small helpers shared by the tech tree, the tech modal and their nodes.
#pragma once

#include <cstdint>

namespace QXPackage::Vorlane::techui {

// The number of planets the player owns now (the tech prices grow with it).
int32_t PlayerPlanetCount();

}  // namespace QXPackage::Vorlane::techui
