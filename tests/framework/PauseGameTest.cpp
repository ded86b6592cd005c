/*
 * Checks pausing in two modes that share static state in PauseGame. With no TimeScaleManager in
 * the scene, pauses are counted, and the last resume puts back the scale that was in force and
 * raises an event. With a manager, the scale comes from its layers after a world step, and the
 * counter stays at zero.
 */
#include "framework/PauseGame.h"

#include <gtest/gtest.h>

#include <vector>

#include "FrameworkWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/TimeScaleManager.h"

namespace fwtest {
namespace {

using QXPackage::PauseGame;

class PauseGameTest : public ::testing::Test {
protected:
    // The statics outlive a test, so depth and stored scale are put back before the listener is
    // attached.
    PauseGameTest() {
        PauseGame::pauseDepth = 0;
        PauseGame::timeScaleStored = 1;
        PauseGame::OnGamePause.RemoveAllListener();
        PauseGame::OnGamePause += QXPackage::QXListener<bool>(this, [this](bool p) { events.push_back(p); });
    }
    // The listener captures this fixture and must be gone before events is destroyed.
    ~PauseGameTest() override { PauseGame::OnGamePause.RemoveAllListener(); }
    FrameworkWorld world;
    std::vector<bool> events;
};

TEST_F(PauseGameTest, CounterModeNestsAndRestoresTheScaleInForceBefore) {
    engine::Time::setTimeScale(0.7f);
    PauseGame::Pause();
    PauseGame::Pause();
    EXPECT_EQ(PauseGame::GetPauseDepth(), 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    PauseGame::Resume();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);  // the second dialog is still open
    PauseGame::Resume();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.7f);
    // Only the outermost pause and resume raise an event: four calls, two entries.
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    // More resumes than pauses change nothing.
    engine::Time::setTimeScale(0.4f);
    PauseGame::Resume();
    EXPECT_EQ(PauseGame::GetPauseDepth(), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.4f);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(PauseGameTest, ManagerModeDoesNotNest) {
    engine::SceneObject::Create("TimeScale")->AddComponent<QXPackage::TimeScaleManager>();
    PauseGame::Pause();
    PauseGame::Pause();
    world.h.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    PauseGame::Resume();  // one dialog closes: the game runs again
    world.h.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(PauseGame::GetPauseDepth(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(PauseGameTest, PauseOutranksLowerLayers) {
    auto* m = engine::SceneObject::Create("TimeScale")->AddComponent<QXPackage::TimeScaleManager>();
    // With 0.5 registered on a lower layer, resuming must fall back to 0.5, not to 1.
    m->mRegistTimeScale("slowmo", 3, 0.5f, 0);
    PauseGame::Pause();
    world.h.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    PauseGame::Resume();
    world.h.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(PauseGameTest, StrongResumeEndsTheCounterWithoutAnEvent) {
    engine::Time::setTimeScale(0.8f);
    PauseGame::Pause();
    PauseGame::Pause();
    // A single call takes the depth from 2 to 0 and restores 0.8, but no false follows the true in
    // events.
    PauseGame::StrogResume();
    EXPECT_EQ(PauseGame::GetPauseDepth(), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.8f);
    EXPECT_EQ(events, std::vector<bool>{true});
}

}  // namespace
}  // namespace fwtest
