// Pausing the game for dialogs and tips. With a time-scale manager in the scene a
// pause is its one request "pause" (layer 10, scale 0): pauses do not nest and one
// resume ends them. Without one, a depth counter nests pauses, keeps the time
// scale in force at the first pause and brings it back at the last resume.
#pragma once

#include "framework/QXAction.h"

namespace QXPackage {

class PauseGame {
public:
    static inline int pauseDepth = 0;
    static inline float timeScaleStored = 1;
    // Counter mode: true when the first pause begins, false when the last one ends.
    static inline QXAction<bool> OnGamePause;

    static void Pause();
    static void Resume();
    static int GetPauseDepth() { return pauseDepth; }
    // After a scene load: depth 0 and the stored scale back, without an event;
    // the manager's requests stay as they are.
    static void StrogResume();
};

}  // namespace QXPackage
