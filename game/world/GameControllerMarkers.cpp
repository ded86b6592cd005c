// The turn controller's marker actions for the scene graph: full-screen
// sequences hide the unit and planet markers and show them again afterwards.
#include "game/screens/battle/TrailObjectPoolManager.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

void GameController::ShowUnitTrailUI() {
    if (auto* trails = TrailObjectPoolManager::Instance()) trails->ShowTrail();
}

void GameController::ForceShowUnitTrailUI() {
    if (auto* trails = TrailObjectPoolManager::Instance()) trails->ForceShowTrail();
}

void GameController::HideUnitTrailUI() {
    if (auto* trails = TrailObjectPoolManager::Instance()) trails->HideTrail();
}

}  // namespace QXPackage::Vorlane
