// The turn controller of the game scene. Declared here with what the game
// records use so far: the game mode the data operations read (0 story, 1 stage)
// and the score event through which every scoring action reaches its side.
// The phases and commands come with the turn control.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/QXAction.h"
#include "framework/Singleton.h"
#include "game/data/PlayerScores.h"

namespace QXPackage::Vorlane {

class GameController : public Singleton<GameController> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.GameController";

    // 0 story, 1 stage; set by the chapter and stage selection screens.
    static int32_t _gameMode;

    QXAction<PlayerScores> _onScoreChange;
};

}  // namespace QXPackage::Vorlane
