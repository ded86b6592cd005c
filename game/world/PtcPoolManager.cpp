#include "game/world/PtcPoolManager.h"

#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(QXPackage::Vorlane::PtcPoolManager) {}
