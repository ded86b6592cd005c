// Routines resume in the right phase and stop with their owner; scaled waits
// stand still while time is paused, real-time waits do not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Routine.h"
#include "engine/testing/Harness.h"

namespace {

// Gives the tests a live component that can own routines. Routines append to events, so their
// order of progress can be compared as a whole, while pings counts calls to Ping, which the Invoke
// tests reach by its name.
class Host : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "tests.RoutineHost";
    std::vector<std::string> events;
    int pings = 0;
    void Ping() { ++pings; }
};

// Each test builds its Harness before calling this.
Host* MakeHost() {
    return engine::SceneObject::Create("host")->AddComponent<Host>();
}

// The coroutine frame holds a reference to out, not a copy, so the vector has to outlive the
// routine. The three entries mark three phases: inside the start call, the next frame, and the end
// of that frame.
engine::Routine Counter(std::vector<std::string>& out) {
    out.push_back("start");
    co_await engine::NextFrame();
    out.push_back("frame");
    co_await engine::EndOfFrame();
    out.push_back("end");
}

// Pushes nothing until the chosen wait is over, so an empty vector means "still waiting".
engine::Routine Wait(std::vector<std::string>& out, bool real, double s) {
    if (real)
        co_await engine::WaitRealSeconds(s);
    else
        co_await engine::WaitSeconds(s);
    out.push_back("done");
}

engine::Routine Inner(std::vector<std::string>& out) {
    out.push_back("inner-start");
    co_await engine::NextFrame();
    out.push_back("inner-end");
}

engine::Routine Outer(std::vector<std::string>& out) {
    out.push_back("outer-start");
    // Outer stays suspended until Inner has run to its end, so "outer-end" can't come before
    // "inner-end".
    co_await Inner(out);
    out.push_back("outer-end");
}

TEST(Routine, RunsAtOnceUpToTheFirstWaitThenResumesNextFrame) {
    engine::testing::Harness h;
    auto* host = MakeHost();
    host->StartRoutine(Counter(host->events));
    // No step has run yet: the start call itself carries the body to its first co_await.
    EXPECT_EQ(host->events, (std::vector<std::string>{"start"}));
    h.Step();
    // One step is enough for both waits, since the end-of-frame phase belongs to the same frame
    // that resumed the routine.
    EXPECT_EQ(host->events, (std::vector<std::string>{"start", "frame", "end"}));
}

TEST(Routine, NestedRoutineResumesItsCaller) {
    engine::testing::Harness h;
    auto* host = MakeHost();
    host->StartRoutine(Outer(host->events));
    EXPECT_EQ(host->events, (std::vector<std::string>{"outer-start", "inner-start"}));
    h.Step();
    EXPECT_EQ(host->events,
              (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
}

struct WaitCase {
    const char* name;
    bool real;
    float timeScale;
    // At 0.1 s a frame, 4 frames make 0.4 s and 6 make 0.6 s, on either side of the 0.5 s wait.
    // Exactly 5 would leave the result to float rounding.
    int framesAt10Hz;
    bool done;
};

class RoutineWaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaitTest, WaitsOnTheRightClock) {
    const auto& c = GetParam();
    engine::testing::Harness h(0.1f);
    auto* host = MakeHost();
    // At scale 0.5, 6 frames add up to just 0.3 s of scaled time, so that wait is not due; at
    // scale 0 even 100 frames add nothing, while the real clock still reaches 0.6 s in 6.
    engine::Time::setTimeScale(c.timeScale);
    host->StartRoutine(Wait(host->events, c.real, 0.5));
    h.Step(c.framesAt10Hz);
    EXPECT_EQ(!host->events.empty(), c.done) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Clocks, RoutineWaitTest,
                         ::testing::Values(WaitCase{"scaled, not yet", false, 1, 4, false},
                                           WaitCase{"scaled, due", false, 1, 6, true},
                                           WaitCase{"scaled, half speed", false, 0.5f, 6, false},
                                           WaitCase{"scaled, paused", false, 0, 100, false},
                                           WaitCase{"real, paused", true, 0, 6, true},
                                           WaitCase{"real, not yet", true, 1, 4, false}));

TEST(Routine, StopsWhenItsOwnerIsDisabledOrDestroyed) {
    engine::testing::Harness h;
    auto* host = MakeHost();
    std::vector<std::string> out;
    host->StartRoutine(Counter(out));
    host->setEnabled(false);
    // A single step would already bring an active Counter to "end", so three steps leaving "start"
    // alone show that it was stopped.
    h.Step(3);
    EXPECT_EQ(out, (std::vector<std::string>{"start"}));

    // Destruction waits for the end of the frame; the routine ends with it.
    auto* other = MakeHost();
    std::vector<std::string> out2;
    // The wait has to outlast the frame in which the owner still exists, or "done" would be pushed
    // before the destruction takes effect.
    other->StartRoutine(Wait(out2, false, 0.05));
    engine::Destroy(other->sceneObject());
    h.Step(10);
    EXPECT_TRUE(out2.empty());
}

TEST(Routine, DisabledBehaviourCannotStartRoutines) {
    engine::testing::Harness h;
    auto* host = MakeHost();
    host->setEnabled(false);
    std::vector<std::string> out;
    // The empty vector shows that a refused routine doesn't run even the part before its first
    // wait, and that merely creating the coroutine runs none of it.
    EXPECT_FALSE(host->StartRoutine(Counter(out)).valid());
    EXPECT_TRUE(out.empty());
}

TEST(Routine, InvokeCallsTheMethodByNameAfterTheDelay) {
    engine::testing::Harness h(0.1f);
    auto* host = MakeHost();
    // Due on the third frame: two frames give 0.2 s, three give 0.3 s.
    host->Invoke("Ping", 0.25f);
    EXPECT_TRUE(host->IsInvoking("Ping"));
    h.Step(2);
    EXPECT_EQ(host->pings, 0);
    h.Step(1);
    EXPECT_EQ(host->pings, 1);
    EXPECT_FALSE(host->IsInvoking("Ping"));
    host->Invoke("Ping", 0.1f);
    // Without the cancel, the 0.1 s call would fall due within the next three frames and raise
    // pings to 2.
    host->CancelInvoke("Ping");
    h.Step(3);
    EXPECT_EQ(host->pings, 1);
}

TEST(Routine, StoppingAllRoutinesKeepsDelayedCallsByName) {
    engine::testing::Harness h(0.1f);
    auto* host = MakeHost();
    host->Invoke("Ping", 0.15f);
    // The pending call is not one of the routines stopped here; at 0.15 s it falls due on the
    // second of the three frames.
    host->StopAllRoutines();
    EXPECT_TRUE(host->IsInvoking("Ping"));
    h.Step(3);
    EXPECT_EQ(host->pings, 1);
}

TEST(Routine, InvokeOfAnUnknownMethodIsLogged) {
    engine::testing::Harness h;
    auto* host = MakeHost();
    host->Invoke("Nope", 0);
    // Checking after a step covers both a name looked up at the call and one looked up when the
    // call is due.
    h.Step();
    EXPECT_TRUE(h.log.Contains("has no method Nope"));
}

TEST(Routine, CallLaterRunsOnceOnItsClock) {
    engine::testing::Harness h(0.1f);
    auto* host = MakeHost();
    int n = 0;
    // With scaled time standing still, the call can come due on the real clock alone, which the
    // last argument, true, selects. Three frames pass the 0.2 s mark, and n staying at 1 shows
    // that the call doesn't repeat.
    engine::Time::setTimeScale(0);
    host->CallLater(
        0.2f, [&] { ++n; }, true);
    h.Step(3);
    EXPECT_EQ(n, 1);
}

}  // namespace

// Makes Ping reachable by the string that Invoke receives, so the two spellings must match. Host
// is visible here because names in an unnamed namespace can be used in the scope around it.
ENGINE_REFLECT(Host) {
    type.Method("Ping", &Host::Ping);
}
