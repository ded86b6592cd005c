#include "game/screens/battle/MenuSelectShip.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(QXPackage::Vorlane::MenuSelectShip) {}
