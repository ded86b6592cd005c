// The way into a game while the game has no front-end screens: after the
// title page the start machine calls PrepareStage, which picks a new stage
// game (not the kept one), and loads the game scene behind the cover
// (StartStage does both at once); the scene's phase graph then builds the world
// and opens the player's turn. The stage level is the one saved in the progress.
#pragma once

#include <string_view>

namespace QXPackage::Vorlane {

class StageLaunch {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.StageLaunch";
    static constexpr std::string_view kGameScene = "Game";

    // Stage mode, a fresh world, and the game scene at the start of the next frame.
    static void StartStage();
    // Stage mode and a fresh world; the caller loads the game scene.
    static void PrepareStage();
};

}  // namespace QXPackage::Vorlane
