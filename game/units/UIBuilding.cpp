#include "game/units/UIBuilding.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(QXPackage::Vorlane::UIBuilding) {}
