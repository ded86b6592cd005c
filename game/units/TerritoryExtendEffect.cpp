#include "game/units/TerritoryExtendEffect.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(QXPackage::Vorlane::TerritoryExtendEffect) {}
