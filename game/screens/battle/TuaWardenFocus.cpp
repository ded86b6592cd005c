/*
 * Points the camera at the grid cell of the first flagship and reports the step in the same call;
 * without a flagship or camera control it just reports.
 */
#include "game/screens/battle/TuaWardenFocus.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/screens/battle/MenuCamControl.h"
#include "game/units/GridMover.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(TuaWardenFocus) {}

void TuaWardenFocus::Next(EndCallback endCallback) {
    GridMover* warden = GameController::_myWarden.empty() ? nullptr : GameController::_myWarden[0].get();
    if (warden)
        if (MenuCamControl* cam = MenuCamControl::Instance()) cam->FocusCamToPoint(warden->_currentGrid);
    Report(endCallback);
}

}  // namespace QXPackage::Vorlane
