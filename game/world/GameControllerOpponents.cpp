// The opponents' build and move slots. Until their build orders and move
// scheduling are in, each slot is the least routine that ends it: the build slot
// answers "NEXT_ORDER" at once for a team without a living flagship and
// otherwise "NEXT" a frame later; the move slot resets the team's units and
// flagship and answers "NEXT" a frame later.
#include "engine/core/Log.h"
#include "framework/FsmEntity.h"
#include "game/units/GridMover.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

void GameController::AIBuilding() {
    auto* self = Instance();
    if (!self) {
        engine::Log::Error("GameController.AIBuilding: the scene has no turn controller");
        return;
    }
    GridMover* warden = self->GetEnemyWarden();
    if (!warden || !warden->_isAlive) {
        FsmEntity::SendEvent("NEXT_ORDER");
        return;
    }
    self->StartRoutine(self->AIBuildRoutine(self->_turnOrder));
}

void GameController::AIMoveUnit() {
    auto* self = Instance();
    if (!self) {
        engine::Log::Error("GameController.AIMoveUnit: the scene has no turn controller");
        return;
    }
    self->StartRoutine(self->AIMoveRoutine(self->_turnOrder));
}

engine::Routine GameController::AIBuildRoutine(int32_t team) {
    engine::Log::Infof("opponent {} builds", team);
    co_await engine::NextFrame();
    FsmEntity::SendEvent("NEXT");
}

engine::Routine GameController::AIMoveRoutine(int32_t team) {
    isEnemysMove = true;
    AllUnitInit(team);
    AllPlanetInit(team);
    engine::Log::Infof("opponent {} moves", team);
    co_await engine::NextFrame();
    isEnemysMove = false;
    FsmEntity::SendEvent("NEXT");
}

}  // namespace QXPackage::Vorlane
