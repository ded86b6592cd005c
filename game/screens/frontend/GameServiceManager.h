// The game-services wrapper (sign-in, achievements, leaderboard, cloud save).
// Declared here with the cloud save and load that the saved progress takes part
// in; the platform side comes with the front-end screens.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "framework/ModelOnScene.h"

namespace QXPackage::Vorlane {

class GameServiceManager : public ModelOnScene<GameServiceManager> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.GameServiceManager";

    // The cloud save: the progress as a cloud blob, handed to the saved game
    // "userData" (no saved-game service yet).
    void SaveGame();
    // The cloud load: a read blob replaces the progress through the saver, which
    // writes it to the save file; toasts "loadSuccess" or "loadFailed".
    void OnSavedGameLoaded(bool success, std::span<const uint8_t> data);
    // Signs out (nothing to sign out of yet) and saves at once.
    void SignOut();
};

}  // namespace QXPackage::Vorlane
