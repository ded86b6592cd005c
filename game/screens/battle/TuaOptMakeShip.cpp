/*
 * Handles the tutorial button by doing what a tap on the first flagship's grid cell would do: the
 * grid point is set, then the focus event is raised, and the tutorial moves on.
 */
#include "game/screens/battle/TuaOptMakeShip.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/units/GridMover.h"
#include "game/world/CheckHexaGrid.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(TuaOptMakeShip) {
    type.Method("OnButtonSelectWarden", &TuaOptMakeShip::OnButtonSelectWarden);
}

void TuaOptMakeShip::OnButtonSelectWarden() {
    GridMover* warden = GameController::_myWarden.empty() ? nullptr : GameController::_myWarden[0].get();
    if (warden) {
        CheckHexaGrid* grid = CheckHexaGrid::Instance();
        MakeWorldHexa* world = MakeWorldHexa::Instance();
        if (grid && world) grid->SetPoint(world->GetPointFromMat(warden->_currentGrid));
        GameController::onFocusChange.Raise(warden);
    }
    // Outside the flagship check, so the tutorial advances even without a flagship.
    if (_tuto) _tuto->NextTutorial();
}

}  // namespace QXPackage::Vorlane
