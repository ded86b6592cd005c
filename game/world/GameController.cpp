#include "game/world/GameController.h"

#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

int32_t GameController::_gameMode = 0;

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::GameController) {}
