/*
 * Resolves the team's first unit through user, play data and side, hands it to the controller and
 * then advances the tutorial.
 */
#include "game/screens/battle/TuaOptSelectShip.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/HexaPlayData.h"
#include "game/data/UserData.h"
#include "game/data/UserState.h"
#include "game/units/GridMover.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(TuaOptSelectShip) {
    type.Method("OnButtonSelect", &TuaOptSelectShip::OnButtonSelect);
}

void TuaOptSelectShip::OnButtonSelect() {
    auto user = UserData::Instance;
    auto game = user ? user->GetPlayData() : nullptr;
    auto side = game ? game->GetTeam(_teamId) : nullptr;
    // Returning here also holds the tutorial on this step, whereas a missing controller below
    // skips the selection but still advances.
    if (!side || side->_unitList.empty() || !side->_unitList[0]) return;
    if (GameController* controller = GameController::Instance())
        controller->SelectGridMover(side->_unitList[0].get());
    if (_tuto) _tuto->NextTutorial();
}

}  // namespace QXPackage::Vorlane
