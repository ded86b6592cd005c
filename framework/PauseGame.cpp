/*
 * Stops and restarts game time through the time-scale manager if there is one, else through the
 * static depth and stored scale, where each Pause needs its own Resume.
 */
#include "framework/PauseGame.h"

#include "engine/core/Time.h"
#include "framework/TimeScaleManager.h"

namespace QXPackage {

void PauseGame::Pause() {
    if (auto* manager = TimeScaleManager::Instance()) {
        manager->mRegistTimeScale("pause", 10, 0, 0);
        return;
    }
    // Only the outermost pause stores the scale; a nested one would store the 0 set below.
    if (pauseDepth == 0) {
        OnGamePause.Raise(true);
        timeScaleStored = engine::Time::timeScale();
    }
    engine::Time::setTimeScale(0);
    ++pauseDepth;
}

void PauseGame::Resume() {
    if (auto* manager = TimeScaleManager::Instance()) {
        manager->mDeregistTimeScale("pause");
        return;
    }
    // The depth before the decrement tells the last resume (1) from a surplus one (0), which
    // restores nothing.
    int before = pauseDepth;
    if (pauseDepth > 0) --pauseDepth;
    if (before == 1) {
        engine::Time::setTimeScale(timeScaleStored);
        OnGamePause.Raise(false);
    }
}

void PauseGame::StrogResume() {
    pauseDepth = 0;
    engine::Time::setTimeScale(timeScaleStored);
}

}  // namespace QXPackage
