#include "game/screens/battle/UIShipInfo.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(QXPackage::Vorlane::UIShipInfo) {}
