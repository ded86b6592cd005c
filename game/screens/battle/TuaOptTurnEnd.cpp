/*
 * Ends the turn through the controller, then advances the tutorial; each half is skipped on its
 * own when its object is missing.
 */
#include "game/screens/battle/TuaOptTurnEnd.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(TuaOptTurnEnd) {
    type.Method("OnButtonTurnEnd", &TuaOptTurnEnd::OnButtonTurnEnd);
}

void TuaOptTurnEnd::OnButtonTurnEnd() {
    if (GameController* controller = GameController::Instance()) controller->NextTurn();
    if (_tuto) _tuto->NextTutorial();
}

}  // namespace QXPackage::Vorlane
