#include "game/screens/battle/TrailObjectPoolManager.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(QXPackage::Vorlane::TrailObjectPoolManager) {}
