// A score event: who scored, in which kind, how much and where ((0, 0) when it
// has no place). Raised through the turn controller and added to that team's side.
#pragma once

#include <cstdint>

#include "game/data/GameEnums.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

struct PlayerScores {
    int32_t _teamID = 0;
    ScoreType _type = ScoreType::None;
    int64_t _score = 0;
    Point _grid;

    PlayerScores() = default;
    PlayerScores(int32_t teamID, ScoreType type, Point grid, int64_t score)
        : _teamID(teamID), _type(type), _score(score), _grid(grid) {}
};

// Raises the turn controller's score event; nothing when no turn controller runs.
void RaiseScore(const PlayerScores& scores);

}  // namespace QXPackage::Vorlane
