// The running game as the rules see it: the mode being played and the
// flagships on the map, and the hook through which a score reaches the turn
// controller. The records read these instead of the controller, so they run
// without one; GameController::_gameMode, _myWarden and _enemyWarden are the
// same values under the names the graphs and screens use.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace QXPackage::Vorlane {

class GridMover;
struct PlayerScores;

struct GameContext {
    // 0 story, 1 stage; set by the chapter and stage selection screens.
    static inline int32_t _gameMode = 0;
    // The player's flagships and those of every opponent team. The saved
    // progress empties them for a new world and reads the player's first.
    static inline std::vector<engine::Ref<GridMover>> _myWarden;
    static inline std::vector<engine::Ref<GridMover>> _enemyWarden;
    // Set by the turn controller while it is enabled; a score raised without
    // one goes nowhere.
    static inline std::function<void(const PlayerScores&)> _onScore;
};

}  // namespace QXPackage::Vorlane
