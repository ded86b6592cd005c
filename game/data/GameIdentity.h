// The game's names as the engine uses them: the folder of its saves and
// preferences ("vorlane"), the prefix of its environment settings
// (VORLANE_RESOURCES, VORLANE_FONT, ...) and the library its saved records
// belong to. Handed to the engine when the program starts; every saved file
// names the library, so none of these ever changes.
#pragma once

#include "engine/core/AppIdentity.h"

namespace QXPackage::Vorlane {

engine::AppIdentity GameIdentity();

}  // namespace QXPackage::Vorlane
