// The player's commands and the end of a game. Until they are built, these are
// the least the map's taps and the scene graph need: selecting and releasing a
// unit, and the commands that only log; the end of a game sends "GAMECLEAR".
#include "engine/core/Log.h"
#include "framework/FsmEntity.h"
#include "game/data/GameState.h"
#include "game/units/GridMover.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

void GameController::SetTarget(GridMover* mover) {
    _currentGridMover = mover;
    onTargetChange.Raise(mover);
}

void GameController::ReleaseTarget() {
    if (_currentGridMover) {
        _currentGridMover->ShowSelect(false);
        _currentGridMover = nullptr;
        onTargetChange.Raise(nullptr);
    }
    if (_isMoveShip()) _isMoveShip(false);
    if (GameState::_endGame) FsmEntity::SendEvent("ISDONE");
}

void GameController::ReleaseSelectedTarget() {
    if (auto* self = Instance()) self->ReleaseTarget();
}

void GameController::MoveTarget(Point grid) {
    engine::Log::Infof("GameController.MoveTarget {}: units cannot move yet", grid.ToString());
}

void GameController::SelectPlayerArea(Point grid) {
    engine::Log::Infof("GameController.SelectPlayerArea {}: nothing to build yet", grid.ToString());
}

void GameController::MakeShip(Point grid) {
    engine::Log::Infof("GameController.MakeShip {}: no ships to produce yet", grid.ToString());
}

void GameController::ContextEndGameWin() {
    GameState::_stageClear = true;
    GameState::_endGame = true;
    FsmEntity::SendEvent("GAMECLEAR");
}

void GameController::ContextEndGameLose() {
    GameState::_stageClear = false;
    GameState::_endGame = true;
    FsmEntity::SendEvent("GAMECLEAR");
}

}  // namespace QXPackage::Vorlane
