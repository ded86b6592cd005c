/*
 * Hands a score to the callback in GameContext, if one is set.
 */
#include "game/data/PlayerScores.h"

#include "game/data/GameContext.h"

namespace QXPackage::Vorlane {

void RaiseScore(const PlayerScores& scores) {
    if (GameContext::_onScore) GameContext::_onScore(scores);
}

}  // namespace QXPackage::Vorlane
