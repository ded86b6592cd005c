// Resets what a running game keeps in process-wide statics (the game state's
// selections and events, the game mode), shared by the test fixtures and the
// whole-game driver.
#pragma once

#include "game/data/GameState.h"
#include "game/units/CombineMesh.h"
#include "game/units/Outline.h"
#include "game/world/GameController.h"

namespace gametest {

inline void ClearRunningGameStatics() {
    using QXPackage::Vorlane::GameController;
    using QXPackage::Vorlane::GameState;
    GameState::_planetUp.reset();
    GameState::_starLinkTargetPlanet.reset();
    GameState::_starLinkConnectedShip.clear();
    GameState::_stageClear = false;
    GameState::_endGame = false;
    GameState::_OnShipModuleListChange.RemoveAllListener();
    GameState::_OnNewModulePurchased.RemoveAllListener();
    GameState::_OnShipPromotionLevelUp.RemoveAllListener();
    GameState::_OnShipHpChange.RemoveAllListener();
    GameController::_gameMode = 0;
    QXPackage::Vorlane::CombineMesh::CleanCache();
    QXPackage::Vorlane::Outline::ClearRegisteredMeshes();
    GameController::_resumeKeptTurn = false;
}

}  // namespace gametest
