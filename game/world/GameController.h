// The turn controller of the game scene. Declared here with what the game
// records use so far: the game mode the data operations read (0 story, 1 stage),
// the score event through which every scoring action reaches its side, and the
// flagship lists that a new world empties.
// The phases and commands come with the turn control.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/QXAction.h"
#include "framework/Singleton.h"
#include "game/data/PlayerScores.h"
#include "game/units/GridMover.h"

namespace QXPackage::Vorlane {

class GameController : public Singleton<GameController> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.GameController";

    // 0 story, 1 stage; set by the chapter and stage selection screens.
    static int32_t _gameMode;
    // The player's and the opponents' flagships; the first of the player's gives
    // the sale rate of the player's recall refund. A new world empties both.
    static inline std::vector<engine::Ref<GridMover>> _myWarden;
    static inline std::vector<engine::Ref<GridMover>> _enemyWarden;

    QXAction<PlayerScores> _onScoreChange;
};

}  // namespace QXPackage::Vorlane
