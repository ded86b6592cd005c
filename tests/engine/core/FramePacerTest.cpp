// The window loop on a fake clock: each frame gets the real time since the last
// one, game time keeps up with real time after a long frame (up to the third
// of a second a single frame may move the game), and the wait after a frame
// fills its slot at the target rate without bursts after a slow one.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/FramePacer.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

namespace {

// A clock that moves only when the loop sleeps or a frame "works".
struct FakeClock {
    double now = 100;
    std::vector<double> sleeps;
    engine::FramePacer Pacer() {
        return engine::FramePacer([this] { return now; },
                                  [this](double s) {
                                      sleeps.push_back(s);
                                      now += s;
                                  });
    }
};

// Runs frames through the pacer; each frame takes the given seconds of work.
void RunFrames(engine::FramePacer& pacer, FakeClock& clock, const std::vector<double>& work, bool vsync = false) {
    for (double w : work)
        pacer.RunFrame(
            [&](float delta) {
                engine::Runtime::Get().Frame(delta);
                clock.now += w;
            },
            60, vsync);
}

TEST(FramePacerTest, GameTimeKeepsUpWithRealTimeAfterALongFrame) {
    engine::testing::Harness h;
    FakeClock clock;
    auto pacer = clock.Pacer();
    const double start = clock.now;
    // Quick frames, one of a quarter second, quick frames again.
    std::vector<double> work(10, 0.005);
    work.push_back(0.25);
    work.insert(work.end(), 10, 0.005);
    RunFrames(pacer, clock, work);
    // Time reaches the start of the last frame; the first frame counted one slot.
    double real = engine::Time::realtimeSinceStartupAsDouble();
    EXPECT_NEAR(engine::Time::time(), real, 1e-4);
    EXPECT_NEAR(engine::Time::unscaledTime(), real, 1e-4);
    const double lastFrameStart = clock.now - clock.sleeps.back() - 0.005;
    EXPECT_NEAR(real, lastFrameStart - start + 1.0 / 60, 1e-4);
    EXPECT_GT(real, 0.25 + 20 * 0.005);
}

TEST(FramePacerTest, DeltaIsTheRealTimeBetweenFramesClampedForTheGame) {
    struct Case {
        double work;
        float gameStep;
    } cases[] = {
        {0.004, 1.0f / 60},    // inside the slot: the loop waits, the step is one slot
        {0.030, 0.030f},       // a slow frame: the step is the time it took
        {0.250, 0.250f},       // a long one still counts in full
        {2.000, 1.0f / 3.0f},  // a hitch: the game moves a third of a second
    };
    for (const auto& c : cases) {
        engine::testing::Harness h;
        FakeClock clock;
        auto pacer = clock.Pacer();
        RunFrames(pacer, clock, {c.work, 0.001});
        EXPECT_NEAR(engine::Time::deltaTime(), c.gameStep, 1e-4) << "work " << c.work;
        EXPECT_NEAR(engine::Time::unscaledDeltaTime(), std::max(c.work, 1.0 / 60), 1e-4) << "work " << c.work;
    }
}

TEST(FramePacerTest, TimeScaleSlowsGameTimeButNotUnscaledTime) {
    engine::testing::Harness h;
    FakeClock clock;
    auto pacer = clock.Pacer();
    RunFrames(pacer, clock, {0.001});
    engine::Time::setTimeScale(0.5f);
    const float game = engine::Time::time(), unscaled = engine::Time::unscaledTime();
    RunFrames(pacer, clock, std::vector<double>(30, 0.001));
    EXPECT_NEAR(engine::Time::time() - game, 0.25f, 1e-3);
    EXPECT_NEAR(engine::Time::unscaledTime() - unscaled, 0.5f, 1e-3);
}

TEST(FramePacerTest, WaitFillsTheSlotAndStartsAfreshAfterASlowFrame) {
    FakeClock clock;
    auto pacer = clock.Pacer();
    auto frame = [&](double w) { pacer.RunFrame([&](float) { clock.now += w; }, 50, false); };
    frame(0.005);
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_NEAR(clock.sleeps[0], 0.015, 1e-9);  // 20 ms slots at 50 frames a second
    frame(0.045);                               // past its slot: no wait
    EXPECT_EQ(clock.sleeps.size(), 1u);
    frame(0.005);  // the next slot is counted from the end of the slow frame, not caught up
    ASSERT_EQ(clock.sleeps.size(), 2u);
    EXPECT_NEAR(clock.sleeps[1], 0.015, 1e-9);
}

TEST(FramePacerTest, VerticalSyncLeavesTheWaitToThePresent) {
    // With vertical sync a frame whose present waited for the refresh is not held back
    // further; a display that does not really wait is still held near the target rate.
    FakeClock clock;
    auto pacer = clock.Pacer();
    pacer.RunFrame([&](float) { clock.now += 1.0 / 60; }, 60, true);
    EXPECT_TRUE(clock.sleeps.empty());
    pacer.RunFrame([&](float) { clock.now += 0.001; }, 60, true);
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_NEAR(clock.sleeps[0], 0.75 / 60 - 0.001, 1e-9);
}

TEST(FramePacerTest, NoTargetRateFallsBackToSixtyFrames) {
    FakeClock clock;
    auto pacer = clock.Pacer();
    pacer.RunFrame([](float delta) { EXPECT_NEAR(delta, 1.0f / 60, 1e-6); }, -1, false);
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_NEAR(clock.sleeps[0], 1.0 / 60, 1e-9);
}

}  // namespace
