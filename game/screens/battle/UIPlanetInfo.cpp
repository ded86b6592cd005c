#include "game/screens/battle/UIPlanetInfo.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(QXPackage::Vorlane::UIPlanetInfo) {}
