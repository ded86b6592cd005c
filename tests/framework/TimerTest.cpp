/*
 * Runs timers against a wall clock that stands still and a real time that moves with the world's
 * steps. The timer list and its three events are static and outlive a test, so the fixture empties
 * them, adds its own listeners and then installs the timer. The listeners write words to a log
 * whose order shows when a timer starts, ends a round or completes.
 */
#include "framework/Timer.h"

#include <gtest/gtest.h>

#include <vector>

#include "FrameworkWorld.h"
#include "engine/core/DateTime.h"

namespace fwtest {
namespace {

using QXPackage::Timer;
using QXPackage::TimerEntity;

class TimerTest : public ::testing::Test {
protected:
    TimerTest() {
        engine::WallClock::SetProvider([] { return engine::DateTime::FromCivil(2026, 3, 1, 12, 0, 0); });
        Timer::timerEntities.reset();
        // Listeners of an earlier test hold a pointer to a fixture that is gone, so they must be
        // removed before an event can fire again.
        for (auto* e : {&Timer::OnNewStartTimer, &Timer::OnCompleteTimer, &Timer::OnInterCompleteTimer})
            e->RemoveAllListener();
        Timer::OnNewStartTimer += QXPackage::QXListener<TimerEntity>(
            this, [this](TimerEntity e) { log.push_back("new " + std::to_string(e.id)); });
        Timer::OnCompleteTimer += QXPackage::QXListener<TimerEntity>(
            this, [this](TimerEntity e) { log.push_back("done " + std::to_string(e.id)); });
        Timer::OnInterCompleteTimer += QXPackage::QXListener<TimerEntity>(
            this, [this](TimerEntity e) { log.push_back("round " + std::to_string(e.id)); });
        Timer::InstallTimer();
    }
    ~TimerTest() override {
        engine::WallClock::SetProvider(nullptr);
        Timer::timerEntities.reset();
    }
    FrameworkWorld world{};
    std::vector<std::string> log;
};

TEST_F(TimerTest, CompletesWhenItsRealEndHasPassed) {
    Timer::InsertTimer({.isValidate = true, .id = 7, .duration = 0.5f}, false);
    EXPECT_FLOAT_EQ(Timer::GetTimerEntity(7).realEndTime, 0.5f);
    // Two frames bring real time to 0.5, which equals the end, and the timer still runs. The
    // third, at 0.75, completes it.
    world.h.StepWithDelta(0.25f, 2);
    EXPECT_EQ(log, std::vector<std::string>{"new 7"});
    world.h.StepWithDelta(0.25f, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"new 7", "done 7"}));
    // An id that is not in the list yields an entity with id 0, so this shows that the finished
    // timer was removed.
    EXPECT_EQ(Timer::GetTimerEntity(7).id, 0);
}

TEST_F(TimerTest, LoopsCountDownStackUpAndSkip) {
    Timer::InsertTimer({.id = 1, .duration = 1.0f, .loopCount = 1}, false);
    // Only the loop count grows, from 1 to 2: there is no second start event, and the duration of
    // 9 is ignored.
    Timer::InsertTimer({.id = 1, .duration = 9.0f}, true);  // same id: one more loop
    EXPECT_EQ(Timer::GetTimerEntity(1).loopCount, 2);
    // Skipping ends the current round, not the whole timer. The next frame reports a round and
    // leaves one loop; two pairs of 0.6 second frames then each outlast the one-second duration,
    // for the last round and the completion.
    Timer::SkipTimer(1);
    world.h.StepWithDelta(0.1f, 1);
    EXPECT_EQ(Timer::GetTimerEntity(1).loopCount, 1);
    world.h.StepWithDelta(0.6f, 2);
    world.h.StepWithDelta(0.6f, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"new 1", "round 1", "round 1", "done 1"}));
}

TEST_F(TimerTest, AStartInTheFutureBeginsLater) {
    // Start times count in days, and a day has 1440 minutes.
    constexpr double oneMinute = 1.0 / 1440.0;
    TimerEntity t{.id = 3, .duration = 10.0f};
    t.startTime = 0;
    // This first call replaces the start of 0 with the present time, so the minute has to be added
    // after it. The second call then puts the start 60 seconds ahead and the end at 60 + 10 = 70.
    t.UpdateRealTime();
    t.startTime += oneMinute;
    t.UpdateRealTime();
    EXPECT_NEAR(t.realStartTime, 60.0f, 0.01f);
    EXPECT_NEAR(t.realEndTime, 70.0f, 0.01f);
}

}  // namespace
}  // namespace fwtest
