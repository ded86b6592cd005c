#include "game/data/PlayerScores.h"

#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

void RaiseScore(const PlayerScores& scores) {
    if (auto* controller = GameController::Instance()) controller->_onScoreChange.Raise(scores);
}

}  // namespace QXPackage::Vorlane
