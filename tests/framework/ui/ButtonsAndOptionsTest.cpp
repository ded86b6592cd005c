// Button behaviours and menu options that connect templates to the state
// machines, and the edge-swipe back detector: its zone and threshold from the
// screen's density, what counts as a back swipe, and its master switch.
#include <gtest/gtest.h>

#include <string>

#include "../FsmWorld.h"
#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "framework/ui/BackSwipeDetector.h"
#include "framework/ui/MenuOptFsmBack.h"
#include "framework/ui/OnButtonFsmEvent.h"
#include "framework/ui/OnButtonFsmStateBack.h"

namespace fwtest {
namespace {

using namespace QXPackage;

// Machines start in A. GO switches between the two states, while BACK is known only in A; a return
// from B to A therefore cannot come from a BACK event.
constexpr const char* kTwoStates = R"({"states": [
    {"name": "A", "transitions": [{"event": "GO", "to": "B"}, {"event": "BACK", "to": "B"}]},
    {"name": "B", "transitions": [{"event": "GO", "to": "A"}]}]})";

class ButtonsAndOptions : public FsmWorld {};

// Index -1 addresses the current machine, and 0 the parallel machine stored under that key. Each
// case builds both machines anew and checks both, so an event sent to the wrong one, or to both,
// shows up.
TEST_F(ButtonsAndOptions, AnEventButtonSendsToTheCurrentOrTheNumberedParallelMachine) {
    struct Case {
        int index;
        std::string main, parallel;
    } cases[] = {{-1, "B", "A"}, {0, "A", "B"}, {3, "A", "A"}};  // 3: no such machine, nothing is sent
    for (const Case& c : cases) {
        engine::Fsm* main = Machine(kTwoStates);
        engine::Fsm* parallel = Machine(kTwoStates);
        FsmEntity::currentFsm = main;
        FsmEntity::parallelFsm[0] = parallel;
        h.Step();
        auto* o = engine::SceneObject::Create("button");
        auto* button = o->AddComponent<engine::Button>();
        // The object is off while the index and event name are filled in, so the component first
        // becomes active with both already set.
        o->SetActive(false);
        auto* act = o->AddComponent<OnButtonFsmEvent>();
        act->_parallelIndex = c.index;
        act->eventName = "GO";
        o->SetActive(true);
        button->Press();
        EXPECT_EQ(main->activeStateName(), c.main) << c.index;
        EXPECT_EQ(parallel->activeStateName(), c.parallel) << c.index;
    }
    // These registers are static and would otherwise keep pointers to this test's machines after
    // it ends.
    FsmEntity::parallelFsm.clear();
    FsmEntity::currentFsm = nullptr;
}

TEST_F(ButtonsAndOptions, StateBackButtonAndTheDefaultBackOptionDriveTheCurrentMachine) {
    engine::Fsm* main = Machine(kTwoStates);
    FsmEntity::currentFsm = main;
    h.Step();
    auto* o = engine::SceneObject::Create("menu");
    auto* option = o->AddComponent<MenuOptFsmBack>();
    // The test sets no event name, so this is the default, and it matches the BACK transition out
    // of A.
    EXPECT_EQ(option->eventName, "BACK");
    option->OnBackEvent();
    EXPECT_EQ(main->activeStateName(), "B");
    auto* b = engine::SceneObject::Create("back");
    auto* button = b->AddComponent<engine::Button>();
    // Takes the machine from B to A although B has no BACK transition: the button returns to the
    // earlier state instead of sending that event.
    b->AddComponent<OnButtonFsmStateBack>();
    button->Press();
    EXPECT_EQ(main->activeStateName(), "A");
    FsmEntity::currentFsm = nullptr;
}

class Swipe : public ::testing::Test {
protected:
    // The switch, the reported flag and the screen are global. The constructor turns detection on,
    // and the destructor resets all three so that later tests do not inherit them.
    Swipe() { BackSwipeDetector::_EnableBackDetector = true; }
    ~Swipe() override {
        BackSwipeDetector::_EnableBackDetector = false;
        BackSwipeDetector::_BackEvent = false;
        engine::Application::SetScreen(1280, 720, 0);
    }
    BackSwipeDetector* Make(float dpi) {
        // The screen is set before the component is added, so the detector meets this density from
        // the start.
        engine::Application::SetScreen(1080, 1920, dpi);
        return engine::SceneObject::Create("swipe")->AddComponent<BackSwipeDetector>();
    }
    // A one-finger gesture; true when some frame of it reported a back swipe.
    bool Gesture(glm::vec2 from, glm::vec2 to) {
        bool seen = false;
        world.h.TouchDown(from, 1);
        world.h.Step();
        // The finger passes through the midpoint, so the movement is spread over two frames.
        world.h.TouchMove((from + to) * 0.5f, 1);
        world.h.Step();
        world.h.TouchMove(to, 1);
        world.h.Step();
        world.h.TouchUp(to, 1);
        world.h.Step();
        seen = BackSwipeDetector::_BackEvent;
        // The flag is read after the release frame and again one frame later, so a report in
        // either counts. The extra frame also separates this gesture from the next.
        world.h.Step();
        return seen || BackSwipeDetector::_BackEvent;
    }
    FrameworkWorld world;
};

// At 400 dpi the zone is 100 pixels, a quarter of the density, and the threshold 40, a tenth of
// it. A density of 0 means unknown: the zone is then 108, a tenth of the 1080-pixel width, and the
// threshold 20.
TEST_F(Swipe, TheEdgeZoneAndThresholdFollowTheScreenDensity) {
    auto* d = Make(400);
    EXPECT_FLOAT_EQ(d->_leftSide, 100.0f);
    EXPECT_FLOAT_EQ(d->_SWIPE_THRESHOLD, 40.0f);
    auto* unknown = Make(0);
    EXPECT_FLOAT_EQ(unknown->_leftSide, 108.0f);
    EXPECT_FLOAT_EQ(unknown->_SWIPE_THRESHOLD, 20.0f);
}

TEST_F(Swipe, OnlyARightwardSwipeFromTheEdgeLongerThanTheThresholdCounts) {
    Make(400);
    // With a zone of 100 and a threshold of 40, moving from 50 to 90 is exactly 40 and does not
    // count; the distance must be greater. The vertical case goes 100 right but 200 along y, and
    // the leftward one starts inside the zone at 90.
    struct Case {
        const char* what;
        glm::vec2 from, to;
        bool back;
    } cases[] = {
        {"a tap in the edge zone", {50, 800}, {50, 800}, false},
        {"exactly the threshold", {50, 800}, {90, 800}, false},
        {"a rightward swipe", {50, 800}, {300, 820}, true},
        {"from outside the zone", {150, 800}, {900, 800}, false},
        {"mostly vertical", {50, 800}, {150, 1000}, false},
        {"leftward", {90, 800}, {10, 800}, false},
    };
    // All gestures run on one detector, so the cases after the successful swipe also prove that
    // its report does not linger.
    for (const Case& c : cases) EXPECT_EQ(Gesture(c.from, c.to), c.back) << c.what;
    // The switch is read while running: a swipe like the one that counted above is now ignored by
    // the same detector.
    BackSwipeDetector::_EnableBackDetector = false;
    EXPECT_FALSE(Gesture({50, 800}, {300, 800})) << "switched off";
}

}  // namespace
}  // namespace fwtest
