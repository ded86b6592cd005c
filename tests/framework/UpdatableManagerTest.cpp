/*
 * Checks a central loop that calls components in place of the engine. On being enabled, a
 * component enters the manager's update, fixed and late lists according to its three flags; it
 * leaves them when disabled, paused or destroyed. The manager walks a list in the order of
 * registration and hands the same clock values to its entries. Test components write their calls
 * to one shared log, which is compared frame by frame. Once the manager is destroyed, a quit flag
 * keeps the loop closed until a game is booted again.
 */
#include "framework/UpdatableManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FrameworkWorld.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/UpdatableBehaviour.h"
#include "framework/UpdatableSingletone.h"

namespace fwtest {

using QXPackage::UpdatableManager;

// Shared by all tickers, so that the order of calls between different components can be compared.
// It is emptied before each test and by Frame().
std::vector<std::string> g_calls;

// Logs every pass it takes as "<pass><name>"; a per-frame action can change the lists.
class Ticker : public QXPackage::UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "FwTest.Ticker";
    std::string id;
    std::function<void()> onTick;
    // A clock value of -1 means that the pass in question has not reached this ticker yet.
    float lastDelta = -1, lastTime = -1, lastRealTime = -1, lastFixedDelta = -1;
    int enables = 0, disables = 0;

    void OnUpdate(float deltaTime, float, float currentTime, float currentRealTime) override {
        // The name is logged before the action runs, so a ticker that disables itself still shows
        // up in the frame in which it does so.
        g_calls.push_back("u" + id);
        lastDelta = deltaTime;
        lastTime = currentTime;
        lastRealTime = currentRealTime;
        if (onTick) onTick();
    }
    void OnFixedUpdate(float fixedDeltaTime, float, float, float) override {
        g_calls.push_back("f" + id);
        lastFixedDelta = fixedDeltaTime;
    }
    void OnLateUpdate(float, float, float, float) override { g_calls.push_back("l" + id); }
    void DoOnEnable() override { ++enables; }
    void DoOnDisable() override { ++disables; }
    // Opens the inherited pause total to the tests: the scaled time spent paused, added up when
    // the last pause is resumed.
    float pauseTime() const { return _pauseTime; }
};

// Leaves the loop only through the list's own check: its destruction hook does not.
class StubbornTicker : public Ticker {
public:
    static constexpr std::string_view ClassName = "FwTest.StubbornTicker";
    void OnDestroy() override {}
};

class Zoom : public QXPackage::UpdatableSingletone<Zoom> {
public:
    static constexpr std::string_view ClassName = "FwTest.Zoom";
};

// Does not take the creation hook, so only the scene lookup can find it.
class HiddenZoom : public QXPackage::UpdatableSingletone<HiddenZoom> {
public:
    static constexpr std::string_view ClassName = "FwTest.HiddenZoom";
    void Awake() override {}
};

ENGINE_REFLECT(Ticker) {}
ENGINE_REFLECT(StubbornTicker) {}
ENGINE_REFLECT(Zoom) {}
ENGINE_REFLECT(HiddenZoom) {}

class UpdateLoop : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    template <class T = Ticker>
    T* Make(const std::string& id, bool update = true, bool fixed = false, bool late = false) {
        auto* object = engine::SceneObject::Create(id);
        // The object is inactive while the flags are set, because enabling reads them to choose
        // the lists. On an active object the component would be enabled inside AddComponent,
        // before its id and flags are in place.
        object->SetActive(false);
        auto* t = object->AddComponent<T>();
        t->id = id;
        t->onUpdate = update;
        t->onFixedUpdate = fixed;
        t->onLateUpdate = late;
        object->SetActive(true);
        return t;
    }
    // Runs one frame and returns only the calls made in it; whatever was logged earlier is thrown
    // away first.
    std::vector<std::string> Frame() {
        g_calls.clear();
        world.h.Step();
        return g_calls;
    }
    using Calls = std::vector<std::string>;

    FrameworkWorld world;
};

TEST_F(UpdateLoop, TheManagerIsMadeOnDemandAndKeptAcrossScenes) {
    EXPECT_EQ(engine::FindSceneObject("[UpdatableManager]"), nullptr);
    // Enabling the first component is what brings the manager into being; the scene had none
    // before.
    Make("a");
    auto* manager = UpdatableManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->sceneObject()->name(), "[UpdatableManager]");
    EXPECT_EQ(manager->sceneObject()->scene(), engine::Runtime::Get().dontDestroyScene());
    // Running the startup step a second time must neither replace the manager nor add another.
    UpdatableManager::OnLoad();
    EXPECT_EQ(UpdatableManager::Instance(), manager);
    EXPECT_EQ(engine::FindObjectsOfType<UpdatableManager>().size(), 1u);
}

TEST_F(UpdateLoop, ComponentsAreCalledInRegistrationOrderAndReEnablingAppends) {
    auto* a = Make("A");
    Make("B");
    Make("C");
    Frame();
    EXPECT_EQ(Frame(), (Calls{"uA", "uB", "uC"}));
    a->setEnabled(false);
    // Disabling takes A out of the list and enabling adds it at the end, so it loses its first
    // place.
    a->setEnabled(true);
    EXPECT_EQ(Frame(), (Calls{"uB", "uC", "uA"}));
}

TEST_F(UpdateLoop, AComponentInTwoListsLeavesBothWhenDisabled) {
    auto* a = Make("A", true, false, true);
    Frame();
    EXPECT_EQ(Frame(), (Calls{"uA", "lA"}));
    a->setEnabled(false);
    EXPECT_EQ(Frame(), Calls{});
    EXPECT_TRUE(UpdatableManager::Instance()->updateList.empty());
    EXPECT_TRUE(UpdatableManager::Instance()->lateUpdateObjList.empty());
    EXPECT_EQ(a->disables, 1);
}

// The pass goes through the list by index while entries are taken out. When B at index 1 disables
// itself, C moves up to index 1, but the pass goes on to index 2, which is now D, so C misses one
// frame. When C at index 2 removes A, D slips past in the same way. Removing the later C from B
// skips nobody else.
TEST_F(UpdateLoop, RemovalDuringAPassSkipsTheEntryThatMovesUp) {
    struct Case {
        const char* what;
        const char* actor;
        const char* removed;
        Calls first, next;
    };
    const Case cases[] = {
        {"B disables itself", "B", "B", {"uA", "uB", "uD"}, {"uA", "uC", "uD"}},
        {"C disables the earlier A", "C", "A", {"uA", "uB", "uC"}, {"uB", "uC", "uD"}},
        {"B disables the later C", "B", "C", {"uA", "uB", "uD"}, {"uA", "uB", "uD"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::map<std::string, Ticker*> t;
        for (const char* id : {"A", "B", "C", "D"}) t[id] = Make(id);
        Frame();
        Ticker* removed = t[c.removed];
        t[c.actor]->onTick = [removed] { removed->setEnabled(false); };
        EXPECT_EQ(Frame(), c.first);
        // With the action gone, the next frame shows the settled list: the skipped component is
        // called again and only the removed one is absent.
        t[c.actor]->onTick = nullptr;
        EXPECT_EQ(Frame(), c.next);
        // The loop outlives a case, so its four tickers are destroyed, and the frame after that
        // lets them leave before the next case registers its own.
        for (auto& [id, ticker] : t) engine::Destroy(ticker->sceneObject());
        Frame();
    }
}

// D is appended while the pass is still at A. The end of the list is looked up as the pass goes
// on, not fixed at its start, so D gets its turn in the same frame.
TEST_F(UpdateLoop, AComponentEnabledDuringAPassIsCalledInThatPass) {
    auto* a = Make("A");
    Make("B");
    Make("C");
    Frame();
    a->onTick = [this, a] {
        a->onTick = nullptr;
        Make("D");
    };
    EXPECT_EQ(Frame(), (Calls{"uA", "uB", "uC", "uD"}));
}

TEST_F(UpdateLoop, EveryComponentOfAPassGetsTheSameClock) {
    auto* a = Make("A", true, true);
    auto* b = Make("B", true, true);
    engine::Time::setTimeScale(0.5f);
    world.h.StepWithDelta(0.04f, 3);
    // The frame lasted 0.04 seconds and the scale is 0.5, so components are handed 0.02.
    EXPECT_FLOAT_EQ(a->lastDelta, 0.02f);
    EXPECT_EQ(a->lastDelta, b->lastDelta);
    EXPECT_EQ(a->lastTime, engine::Time::time());
    EXPECT_EQ(a->lastRealTime, engine::Time::realtimeSinceStartup());
    EXPECT_EQ(a->lastTime, b->lastTime);
    EXPECT_EQ(a->lastFixedDelta, engine::Time::fixedDeltaTime());
    // At half speed the game clock falls behind real time.
    EXPECT_GT(a->lastRealTime, a->lastTime);
    engine::Time::setTimeScale(1);
    g_calls.clear();
    world.h.StepWithDelta(0.02f, 1);
    // At full scale a frame of 0.02 covers one fixed step. The fixed list is finished for all
    // components before the update list begins.
    EXPECT_EQ(g_calls, (Calls{"fA", "fB", "uA", "uB"}));
}

// Pauses are counted, so two calls to Pause need two calls to Resume. The time runs from the first
// Pause to the last Resume.
TEST_F(UpdateLoop, PausesNestAndCountScaledTime) {
    auto* a = Make("A");
    world.h.StepWithDelta(0.1f, 2);
    a->Pause();
    a->Pause();
    world.h.StepWithDelta(0.1f, 3);
    a->Resume();
    EXPECT_TRUE(a->IsPaused());
    EXPECT_EQ(Frame(), Calls{});
    a->Resume();
    EXPECT_FALSE(a->IsPaused());
    // Three frames of 0.1 passed during the pause, and Frame() added one of the default length,
    // 1/60.
    EXPECT_NEAR(a->pauseTime(), 0.3f + 1.0f / 60, 1e-4);
    EXPECT_EQ(Frame(), Calls{"uA"});
}

TEST_F(UpdateLoop, TimeStoppedByTheScaleAddsNothingToThePause) {
    auto* a = Make("A");
    world.h.StepWithDelta(0.1f, 2);
    a->Pause();
    engine::Time::setTimeScale(0);
    // Half a second of real time goes by, but the game clock does not move at scale 0, and the
    // pause is measured on that clock.
    world.h.StepWithDelta(0.1f, 5);
    a->Resume();
    engine::Time::setTimeScale(1);
    EXPECT_FLOAT_EQ(a->pauseTime(), 0);
}

TEST_F(UpdateLoop, APausedComponentReEnabledStaysOutUntilResumed) {
    auto* a = Make("A");
    Frame();
    a->Pause();
    a->setEnabled(false);
    a->setEnabled(true);
    // The enable hook still runs for a paused component; it is only kept out of the lists.
    EXPECT_EQ(a->enables, 2);
    EXPECT_EQ(Frame(), Calls{});
    a->Resume();
    EXPECT_FLOAT_EQ(a->pauseTime(), 0);  // disabling forgot when the pause began
    EXPECT_EQ(Frame(), Calls{"uA"});
}

// Pausing and resuming work on the lists and do not look at the enabled state, so Resume puts a
// disabled component back into the loop.
TEST_F(UpdateLoop, AResumedComponentIsCalledEvenWhileDisabled) {
    auto* a = Make("A");
    Frame();
    a->setEnabled(false);
    a->Pause();
    a->Resume();
    EXPECT_EQ(Frame(), Calls{"uA"});
}

TEST_F(UpdateLoop, AComponentResumedAfterItWasDestroyedIsNeverCalled) {
    // Destruction requested while paused, then resumed before the end of the frame.
    auto* a = Make("A");
    Frame();
    a->Pause();
    engine::Destroy(a);
    // The destruction is still pending, so the object can be used here, but Resume must not put it
    // back into a list that would outlive it.
    a->Resume();
    EXPECT_EQ(Frame(), Calls{});
    EXPECT_EQ(Frame(), Calls{});

    // The object destroyed rather than the component.
    auto* b = Make("B");
    Frame();
    b->Pause();
    engine::Destroy(b->sceneObject());
    b->Resume();
    EXPECT_EQ(Frame(), Calls{});
}

TEST_F(UpdateLoop, ADestroyedComponentThatWasResumedWhileDisabledLeavesTheLoop) {
    auto* a = Make("A");
    auto* s = Make<StubbornTicker>("S");
    Frame();
    // The list type is spelled out because a and s are pointers to different classes, from which
    // no common element type can be deduced.
    for (Ticker* t : std::initializer_list<Ticker*>{a, s}) {
        t->setEnabled(false);
        t->Pause();
        t->Resume();
    }
    // Both are in the loop although disabled, so their destruction cannot rely on the disable step
    // to take them out. A leaves through its destruction hook; S has emptied that hook and depends
    // on the manager's own check.
    EXPECT_EQ(Frame(), (Calls{"uA", "uS"}));
    engine::Destroy(a->sceneObject());
    engine::Destroy(s->sceneObject());
    Frame();
    EXPECT_EQ(Frame(), Calls{});
    EXPECT_TRUE(UpdatableManager::Instance()->updateList.empty());
}

TEST_F(UpdateLoop, AfterExitNoManagerIsHandedOutAndHooksStillRun) {
    Make("A");
    // Destroying the manager's object sets the quit flag. From then on Instance() returns null
    // instead of making a new manager.
    engine::Destroy(UpdatableManager::Instance()->sceneObject());
    Frame();
    EXPECT_TRUE(UpdatableManager::isQuit);
    EXPECT_EQ(UpdatableManager::Instance(), nullptr);
    auto* b = Make("B");
    EXPECT_EQ(b->enables, 1);
    // Pausing, resuming and disabling must all cope with a null manager, while the component's own
    // enable and disable hooks go on running.
    b->Pause();
    b->Resume();
    b->setEnabled(false);
    EXPECT_EQ(b->disables, 1);
    EXPECT_EQ(Frame(), Calls{});
    EXPECT_EQ(engine::FindSceneObject("[UpdatableManager]"), nullptr);
}

// The first world's exit closes the loop; the next game booted in the same process
// (as the picture tools and the benchmarks do) runs its behaviours again.
TEST_F(UpdateLoop, AGameBootedAfterAnEarlierOneQuitRunsItsBehaviours) {
    engine::StartupHooks::Boot("");
    Make("A");
    EXPECT_EQ(Frame(), Calls{"uA"});
    // Reset destroys the manager with everything else, which sets the quit flag as at the end of a
    // game.
    engine::Runtime::Reset();
    EXPECT_TRUE(UpdatableManager::isQuit);
    engine::StartupHooks::Boot("");
    // Booting clears the flag. If it stayed set, no manager would be made and B would never be
    // called.
    EXPECT_FALSE(UpdatableManager::isQuit);
    Make("B");
    EXPECT_EQ(Frame(), Calls{"uB"});
}

TEST_F(UpdateLoop, TheSingletoneIsFoundInTheSceneAndReplacedByANewerOne) {
    auto* hidden = engine::SceneObject::Create("hidden")->AddComponent<HiddenZoom>();
    // HiddenZoom never registered itself, so this result can only come from the search of the
    // scene.
    EXPECT_EQ(HiddenZoom::Instance(), hidden);
    auto* first = engine::SceneObject::Create("zoom1")->AddComponent<Zoom>();
    EXPECT_EQ(Zoom::Instance(), first);
    auto* second = engine::SceneObject::Create("zoom2")->AddComponent<Zoom>();
    EXPECT_EQ(Zoom::Instance(), second);
    engine::Destroy(second->sceneObject());
    Frame();
    EXPECT_EQ(Zoom::Instance(), first);  // the destroyed one reads as none; the scene has another
}

}  // namespace fwtest
