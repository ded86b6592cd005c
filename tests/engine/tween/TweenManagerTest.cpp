// Tweens run by the frame loop: scaled and real time, pause, kill by target.
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Each test gets a fresh world with two objects, so the manager starts with no tweens and a and b
// start at x = 0.
class TweenFrames : public ::testing::Test {
protected:
    // A frame lasts 0.1 s, so h.Step(4) stands for 0.4 s of real time. The harness is declared
    // first because members are built in that order, and the two objects need its world.
    testing::Harness h{0.1f};
    Transform* a = SceneObject::Create("A")->transform();
    Transform* b = SceneObject::Create("B")->transform();
};

TEST_F(TweenFrames, ScaledTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
    auto scaled = Tweens::LocalMoveX(a, 10, 1.0f);
    auto real = Tweens::LocalMoveX(b, 10, 1.0f)->SetUpdate(true);
    Time::setTimeScale(0.5f);
    // Four frames at half speed are 0.2 s of scaled time, which gives x = 2, while the real-time
    // tween has run 0.4 s and stands at 4.
    h.Step(4);
    EXPECT_NEAR(a->localPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(b->localPosition().x, 4.0f, 1e-4f);
    Time::setTimeScale(0.0f);  // the game is paused
    h.Step(4);
    EXPECT_NEAR(a->localPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(b->localPosition().x, 8.0f, 1e-4f);
    // Ten frames in all bring the real-time tween to its full second, while the scaled one still
    // waits at 0.2 s.
    h.Step(2);
    EXPECT_FALSE(real->isActive());
    EXPECT_TRUE(scaled->isActive());
    Time::setTimeScale(1.0f);
    // The scaled tween has 0.8 s left, which is eight frames at normal speed.
    h.Step(8);
    EXPECT_FALSE(scaled->isActive());
    EXPECT_FLOAT_EQ(a->localPosition().x, 10.0f);
    EXPECT_EQ(TweenManager::Get().activeCount(), 0u);
}

TEST_F(TweenFrames, DelayedCallInScaledAndRealTime) {
    int scaledCalls = 0, realCalls = 0;
    Tweens::DelayedCall(0.3f, [&] { ++scaledCalls; });
    Tweens::DelayedCall(
        0.3f, [&] { ++realCalls; }, true);
    Time::setTimeScale(0.0f);
    h.Step(3);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(realCalls, 1);
    Time::setTimeScale(1.0f);
    // Frames at time scale zero added nothing to the scaled delay, so it needs three full frames
    // from here and two are not enough.
    h.Step(2);
    EXPECT_EQ(scaledCalls, 0);
    h.Step(1);
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_EQ(realCalls, 1);
}

TEST_F(TweenFrames, ATweenStartedByACallbackStepsFromTheNextFrame) {
    TweenPtr second;
    Tweens::DelayedCall(0.1f, [&] { second = Tweens::LocalMoveX(b, 10, 1.0f); });
    // The delay runs out in this frame and the callback starts the move. That new tween is not
    // stepped in the same pass, so b is still at 0 and first moves by a tenth in the next frame.
    h.Step();
    ASSERT_TRUE(second);
    EXPECT_FLOAT_EQ(b->localPosition().x, 0.0f);
    h.Step();
    EXPECT_NEAR(b->localPosition().x, 1.0f, 1e-4f);
}

TEST_F(TweenFrames, KillByTargetWithAndWithoutCompleting) {
    int done = 0;
    Tweens::LocalMoveX(a, 10, 1.0f)->OnComplete([&] { ++done; });
    Tweens::Scale(a, 2.0f, 1.0f)->OnComplete([&] { ++done; });
    auto other = Tweens::LocalMoveX(b, 10, 1.0f);
    h.Step(2);
    // Kill returns how many tweens it ended for the target. With true, each jumps to its end value
    // and runs its OnComplete, and tweens on other targets carry on.
    EXPECT_EQ(Tweens::Kill(a, true), 2);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(a->localPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(a->localScale().x, 2.0f);
    EXPECT_TRUE(other->isActive());
    EXPECT_EQ(Tweens::Kill(b), 1);
    // Without completing, b stays at the 2 it reached after two frames. The count is read after
    // another frame has run.
    h.Step();
    EXPECT_NEAR(b->localPosition().x, 2.0f, 1e-4f);
    EXPECT_EQ(TweenManager::Get().activeCount(), 0u);
}

TEST_F(TweenFrames, TargetDestroyedBetweenFrames) {
    bool done = false;
    Tweens::LocalMoveX(a, 10, 1.0f)->OnComplete([&] { done = true; });
    h.Step(2);
    Destroy(a->sceneObject());
    // Twenty frames far outlast the 0.8 s left, so a tween still running would have called back by
    // now.
    h.Step(20);
    EXPECT_FALSE(done);
    EXPECT_EQ(TweenManager::Get().activeCount(), 0u);
}

TEST(TweenWorlds, TweensOfAResetWorldAreDropped) {
    bool fired = false;
    {
        testing::Harness first;
        Tweens::DelayedCall(0.5f, [&] { fired = true; });
    }
    testing::Harness second;
    EXPECT_EQ(TweenManager::Get().activeCount(), 1u);  // not yet noticed
    // Starting a tween in the new world drops the one left from the old world, so the count stays
    // at 1 instead of rising to 2.
    Tweens::DelayedCall(5.0f, [] {});
    EXPECT_EQ(TweenManager::Get().activeCount(), 1u);
    // One second passes the old 0.5 s delay but not the new 5 s one, so fired could only be set by
    // the dropped call.
    second.StepSeconds(1.0f);
    EXPECT_FALSE(fired);
}

}  // namespace
}  // namespace engine
