// The tutorial system: starting and refusing tutorials, ending them in order
// with a linked one, state texts, temporary flags, steps running their actions
// (chained or waiting), re-enabled steps and lost copies, and the tutorial buttons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../FrameworkWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/fsm/Fsm.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "framework/Flag.h"
#include "framework/IFlag.h"
#include "framework/ui/MenuImmediatly.h"
#include "framework/ui/MenuOptTutoAction.h"
#include "framework/ui/OnButtonTuFsmEvent.h"
#include "framework/ui/OnButtonTuto.h"
#include "framework/ui/TuFsmEntity.h"
#include "framework/ui/TutorialAction.h"
#include "framework/ui/TutorialEntity.h"
#include "framework/ui/TutorialManager.h"

namespace fwtest {
namespace {

using namespace QXPackage;

// Holds the saved flags in memory. Flag reads and writes this vector through the reference, so
// swapping the store forgets every finished tutorial.
struct FlagStore : IFlag {
    std::vector<FlagEntity> array;
    std::vector<FlagEntity>& FlagArray() override { return array; }
};

// An action that records its runs and reports when the test says so.
class ProbeAction : public TutorialAction {
public:
    // Points to a vector owned by the test and shared by all probes of a step, so it shows the
    // order in which they ran. Null turns recording off.
    std::vector<std::string>* trace = nullptr;
    std::string label;
    bool reportAtOnce = true;
    // Holds the callback of the latest run while reportAtOnce is false. A second run replaces it,
    // so a test that needs the older one has to copy it first.
    EndCallback pending;
    int closed = 0;

    // The label is written before the report, because a report may run the next action straight
    // away. The other way round, a chained a2 would appear ahead of a1.
    void Next(EndCallback endCallback) override {
        if (trace) trace->push_back(label);
        if (reportAtOnce)
            Report(endCallback);
        else
            pending = std::move(endCallback);
    }
    void Close() override { ++closed; }
    void ReportNow() {
        // The callback is moved out and the field cleared before reporting, because the report may
        // lead back into Next, which can store a new callback here. Clearing afterwards would lose
        // it.
        EndCallback c = std::move(pending);
        pending = nullptr;
        Report(c);
    }
};

// A state of the tutorial's machine: shows its step object while active.
std::string State(const std::string& name, const std::string& next, const std::string& step) {
    // An empty step marks the closing state, which runs PMTuEnd instead of showing an object. With
    // a step, resetOnExit hides the object again when the state is left.
    std::string actions = step.empty()
                              ? R"({"type": "QXPackage.PMTuEnd", "fields": {}})"
                              : R"({"type": "engine.ActivateGameObject", "fields": {"childPath": ")" + step +
                                    R"(", "resetOnExit": true}})";
    // An empty next leaves the state without a way out. State("S1", "S2", "Step1") shows Step1 and
    // moves to S2 on NEXT.
    std::string transitions = next.empty() ? "" : R"({"event": "NEXT", "to": ")" + next + R"("})";
    return R"({"name": ")" + name + R"(", "actions": [)" + actions + R"(], "transitions": [)" + transitions +
           "]}";
}

// A tutorial template: states S1 and S2 show the step objects Step1 and Step2
// (steps without actions, so one "next" finishes each), S3 ends the tutorial.
std::string Template(const std::string& name, const std::string& entityFields = "{}") {
    // Steps start inactive, so each is enabled, and runs, only when its state shows it. Their
    // names must match the childPath values in the states.
    auto step = [](const std::string& n) {
        return R"({"name": ")" + n +
               R"(", "active": false, "components": [{"type": "QXPackage.MenuOptTutoAction"}]})";
    };
    // The entity fields are pasted in as they stand, so the argument must be a whole JSON object;
    // the default is an empty one. Machine and entity sit on the root, with the steps as its
    // children.
    return R"({"type": "engine.Template", "root": {"name": ")" + name +
           R"(", "components": [{"type": "engine.Fsm", "fields": {"fsmName": ")" + name +
           R"(", "graph": {"fields": {"startState": "S1", "variables": [], "globalTransitions": [], "states": [)" +
           State("S1", "S2", "Step1") + "," + State("S2", "S3", "Step2") + "," + State("S3", "", "") +
           R"(]}}}}, {"type": "QXPackage.TutorialEntity", "fields": )" + entityFields +
           R"(}], "children": [)" + step("Step1") + "," + step("Step2") + "]}}";
}

// A story machine that flips between A and B on "GO" and starts on "START_TUTO".
std::string StoryMachine() {
    // GO does nothing in Idle, so finding the machine in B shows that START_TUTO arrived. After
    // that each GO flips the state, which makes a doubled event visible.
    return R"({"type": "engine.Template", "root": {"name": "Story", "components": [{"type": "engine.Fsm",
        "fields": {"fsmName": "Story", "graph": {"fields": {"startState": "Idle", "variables": [],
        "globalTransitions": [], "states": [
          {"name": "Idle", "actions": [], "transitions": [{"event": "START_TUTO", "to": "B"}]},
          {"name": "A", "actions": [], "transitions": [{"event": "GO", "to": "B"}]},
          {"name": "B", "actions": [], "transitions": [{"event": "GO", "to": "A"}]}]}}}},
        {"type": "QXPackage.TuFsmEntity", "fields": {"enableAndStartTuto": true}}]}})";
}

// Gives each test a new flag store, three tutorial templates and the manager. A test usually calls
// Start, then drives the steps through the manager or through probe actions made by Step.
class Tutorials : public ::testing::Test {
public:
    Tutorials() {
        Flag::Instance = std::make_shared<Flag>(store);
        // T1 carries two temporary flags, T2 is plain, and TDone is marked as done as soon as it
        // starts.
        w.WriteResource("Tutorial/T1.json",
                        Template("T1", R"({"instanceFlags": ["waitBuild", "waitShip"]})"));
        w.WriteResource("Tutorial/T2.json", Template("T2"));
        w.WriteResource("Tutorial/TDone.json", Template("TDone", R"({"completeFlagAtStart": true})"));
        manager = TutorialManager::Instance();
    }
    ~Tutorials() override {
        Flag::Instance.reset();
        // The events are static and the listeners capture local variables of the test body. Left
        // in place, they would be called in a later test and write into variables that no longer
        // exist.
        TutorialManager::OnTutorialStart.RemoveAllListener();
        TutorialManager::OnTutorialEnd.RemoveAllListener();
    }

    // Runs a frame after the call, so the machine has shown its first step by the time this
    // returns. Tests that check what happens within the call itself use the manager directly.
    bool Start(const std::string& name) {
        bool started = manager->CheckAndStartTutorial(name);
        w.h.Step();
        return started;
    }
    // Reads the saved flags, which outlast a tutorial, unlike the temporary ones read through
    // manager->GetFlag.
    int Saved(const std::string& name) { return Flag::Instance->GetFlag(name); }

    // A step object of the running tutorial built in code, with probe actions.
    MenuOptTutoAction* Step(std::vector<ProbeAction*>& probes, int count, std::vector<std::string>& trace) {
        // Needs a running tutorial, since the step becomes a child of its entity and goes away
        // with it. The step is returned switched off; enabling it makes it the manager's current
        // step and runs its first action.
        auto* o = engine::SceneObject::Create("StepX", manager->tutorialEntity->transform());
        o->SetActive(false);
        auto* step = o->AddComponent<MenuOptTutoAction>();
        for (int i = 0; i < count; ++i) {
            auto* p = o->AddComponent<ProbeAction>();
            p->trace = &trace;
            // Labels count from 1 and indexes from 0, so probes[0] writes "a1".
            p->label = "a" + std::to_string(i + 1);
            probes.push_back(p);
        }
        return step;
    }

    FrameworkWorld w;
    std::shared_ptr<FlagStore> store = std::make_shared<FlagStore>();
    TutorialManager* manager = nullptr;
};

TEST_F(Tutorials, StartingIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        // Receives the fixture because the lambdas are built in a list and need its Start helper.
        std::function<void(Tutorials&)> arrange;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"while another runs", [](Tutorials& t) { ASSERT_TRUE(t.Start("T2")); }, "T1"},
        {"without a flag store", [](Tutorials&) { Flag::Instance.reset(); }, "T1"},
        {"for a done tutorial", [](Tutorials&) { Flag::Instance->SetFlag("T1", 1); }, "T1"},
        {"without a template", [](Tutorials&) {}, "Nope"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new store in each round undoes what the one before left behind: a missing store, the
        // mark on T1, or the mark T2 gets when it is ended below.
        Flag::Instance = std::make_shared<Flag>(std::make_shared<FlagStore>());
        c.arrange(*this);
        // This is "T2" in the first case and empty in the others. The refused call must leave
        // either one as it was.
        std::string before = manager->TutorialName();
        EXPECT_FALSE(manager->CheckAndStartTutorial(c.name));
        EXPECT_EQ(manager->TutorialName(), before);
        // waitBuild belongs to T1, so a value here would mean that a refused start had already set
        // up its flags.
        EXPECT_EQ(manager->GetFlag("waitBuild"), 0);
        // Stops T2 after the first case. In the others nothing is running, and in one there is no
        // flag store either, so the call has to cope with both.
        manager->EndTutorial("");
        w.h.Step();
    }
    EXPECT_TRUE(w.h.log.Contains("Tutorial/Nope"));
}

TEST_F(Tutorials, InstanceFlagsLiveAsLongAsTheTutorial) {
    std::vector<std::string> started;
    // Added before the start, because the event is raised while the tutorial starts.
    TutorialManager::OnTutorialStart +=
        QXListener<std::string>(this, [&](std::string n) { started.push_back(n); });
    ASSERT_TRUE(Start("T1"));
    EXPECT_EQ(started, std::vector<std::string>{"T1"});
    EXPECT_TRUE(TutorialManager::IsInTutorial());
    EXPECT_EQ(manager->TutorialName(), "T1");
    EXPECT_EQ(manager->TutorialStateName(), "T1.S1");
    EXPECT_EQ(manager->GetFlag("waitBuild"), 1);
    EXPECT_EQ(manager->GetFlag("waitShip"), 1);
    // The saved mark is still missing while the tutorial runs; for T1 it is written only at the
    // end.
    EXPECT_EQ(Saved("T1"), 0);
    manager->EndTutorial("");
    // No frame runs after EndTutorial, so the temporary flags have to be gone by the time it
    // returns.
    EXPECT_EQ(manager->GetFlag("waitBuild"), 0);
    EXPECT_EQ(manager->GetFlag("waitShip"), 0);
    EXPECT_FALSE(TutorialManager::IsInTutorial());
    EXPECT_EQ(Saved("T1"), 1);
    EXPECT_FALSE(manager->CheckAndStartTutorial("T1"));
}

TEST_F(Tutorials, CompleteFlagAtStartMarksItDoneEvenWhenLeftMidway) {
    ASSERT_TRUE(Start("TDone"));
    EXPECT_EQ(Saved("TDone"), 1);
    // The tutorial is left without EndTutorial, so the saved mark can only come from the start.
    engine::Destroy(TutorialEntity::tutorialAnchor.get());
    w.h.Step();
    EXPECT_FALSE(TutorialManager::IsInTutorial());
    EXPECT_FALSE(manager->CheckAndStartTutorial("TDone"));
}

TEST_F(Tutorials, EndingWithALinkedTutorialMarksRaisesThenStartsIt) {
    std::vector<std::string> events;
    // Reading the saved flag inside the listener pins the order: "saved 1" is possible only if the
    // mark is written before the event is raised.
    TutorialManager::OnTutorialEnd += QXListener<std::string>(
        this, [&](std::string n) { events.push_back("end " + n + " saved " + std::to_string(Saved(n))); });
    TutorialManager::OnTutorialStart +=
        QXListener<std::string>(this, [&](std::string n) { events.push_back("start " + n); });
    ASSERT_TRUE(Start("T1"));
    // Drops the "start T1" entry, so that the list holds only what EndTutorial causes.
    events.clear();
    manager->EndTutorial("T2");
    EXPECT_EQ(events, (std::vector<std::string>{"end T1 saved 1", "start T2"}));
    // T2 is already running without a frame in between, so the linked start happens inside
    // EndTutorial.
    EXPECT_EQ(manager->TutorialName(), "T2");
    manager->EndTutorial("T2");  // T2 is done by now: it does not start again
    EXPECT_EQ(manager->TutorialName(), "");
}

TEST_F(Tutorials, TheMachineEndsTheTutorialThroughItsSteps) {
    ASSERT_TRUE(Start("T1"));
    // The step name is the bare state, "S1", while TutorialStateName puts the tutorial in front:
    // "T1.S1".
    EXPECT_EQ(manager->TutorialStepName(), "S1");
    manager->NextTutorial();  // Step1 has no actions: it finishes and sends NEXT
    w.h.Step();
    EXPECT_EQ(manager->TutorialStepName(), "S2");
    manager->NextTutorial();
    // This NEXT leads to S3, whose action ends the tutorial. Two frames leave room for the change
    // of state and the ending.
    w.h.Step(2);
    EXPECT_FALSE(TutorialManager::IsInTutorial());
    EXPECT_EQ(Saved("T1"), 1);
}

TEST_F(Tutorials, WithoutAStepNextGoesToTheMachine) {
    ASSERT_TRUE(Start("T1"));
    // With no current step to finish, the manager has to send NEXT to the machine itself, and S1
    // moves on to S2.
    manager->tutorialStep = nullptr;
    manager->NextTutorial();
    w.h.Step();
    EXPECT_EQ(manager->TutorialStepName(), "S2");
}

TEST_F(Tutorials, StateTexts) {
    // Without a tutorial even an empty text is false, although it is true while one runs.
    EXPECT_FALSE(manager->IsInTutorialState(""));
    ASSERT_TRUE(Start("T1"));
    manager->NextTutorial();
    w.h.Step();
    ASSERT_EQ(manager->TutorialStateName(), "T1.S2");
    // The tutorial stands at T1.S2. Semicolons separate alternatives, and one match is enough.
    // Spaces around the parts are ignored, and so is a third part after a second dot. An entry
    // without a dot matches whatever it says, so "T1.S3;" is true through its empty last entry,
    // while "T1." has a dot but an empty state and fails.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"T1.S2", true},     {"T1.S3", false},   {"T2.S2", false},      {"T1.S3;T1.S2", true},
        {" T1 . S2 ", true}, {"anything", true}, {"T1.", false},        {"", true},
        {"T1.S3;", true},    {"T1", true},       {"T1.S2.extra", true}, {"T2.S3;T2.S2", false},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(manager->IsInTutorialState(text), expected) << text;
}

TEST_F(Tutorials, TemporaryFlagsNeedARunningTutorial) {
    manager->SetFlag("waitMove", 1);
    manager->SetStringFlag("target", "a");
    // Both start values differ from the defaults, so the checks show that a failed read overwrites
    // the output with 0 or an empty text.
    int value = -1;
    std::string text = "x";
    EXPECT_FALSE(manager->TryGetFlag("waitMove", value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(manager->TryGetStringFlag("target", text));
    EXPECT_EQ(text, "");
    ASSERT_TRUE(Start("T2"));
    manager->SetFlag("waitMove", 2);
    // Setting 0 does not remove the flag: it is still found, with value 0. Only RemoveFlag makes
    // the read fail.
    manager->SetFlag("waitMove", 0);
    EXPECT_TRUE(manager->TryGetFlag("waitMove", value));
    EXPECT_EQ(value, 0);
    manager->SetStringFlag("target", "a");
    manager->SetStringFlag("target", "b");
    EXPECT_EQ(manager->GetStringFlag("target"), "b");
    // The second value replaced the first under the same name instead of adding another entry.
    EXPECT_EQ(manager->instantStringFlag.size(), 1u);
    manager->RemoveFlag("waitMove");
    manager->RemoveStringFlag("target");
    EXPECT_FALSE(manager->TryGetFlag("waitMove", value));
    EXPECT_FALSE(manager->TryGetStringFlag("target", text));
}

TEST_F(Tutorials, AStepChainsOnlyWhereItsActionsSaySo) {
    ASSERT_TRUE(Start("T2"));
    std::vector<ProbeAction*> probes;
    std::vector<std::string> trace;
    MenuOptTutoAction* step = Step(probes, 3, trace);
    // Enabling the step runs a1, whose report chains on to a2. a2 has no chainToNext, so a3 has to
    // wait for the next press.
    probes[0]->chainToNext = true;
    step->sceneObject()->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"a1", "a2"}));
    manager->NextTutorial();
    EXPECT_EQ(trace, (std::vector<std::string>{"a1", "a2", "a3"}));
    // Running the last action does not finish the step. The machine stays in S1, and nothing
    // closes until one more press.
    EXPECT_EQ(manager->TutorialStepName(), "S1");
    EXPECT_EQ(probes[0]->closed, 0);
    manager->NextTutorial();  // finishes the step: every action closes, NEXT goes out
    w.h.Step();
    for (auto* p : probes) EXPECT_EQ(p->closed, 1);
    EXPECT_EQ(manager->TutorialStepName(), "S2");
}

TEST_F(Tutorials, NextIsIgnoredWhileAnActionWaits) {
    ASSERT_TRUE(Start("T2"));
    std::vector<ProbeAction*> probes;
    std::vector<std::string> trace;
    MenuOptTutoAction* step = Step(probes, 2, trace);
    // a1 keeps its report back, so the step is still waiting when the two presses below arrive.
    probes[0]->reportAtOnce = false;
    step->sceneObject()->SetActive(true);
    manager->NextTutorial();
    manager->NextTutorial();
    EXPECT_EQ(trace, std::vector<std::string>{"a1"});
    probes[0]->ReportNow();
    manager->NextTutorial();
    EXPECT_EQ(trace, (std::vector<std::string>{"a1", "a2"}));
}

TEST_F(Tutorials, AStepEnabledAgainRunsAndIgnoresTheOldRunsReport) {
    ASSERT_TRUE(Start("T2"));
    std::vector<ProbeAction*> probes;
    std::vector<std::string> trace;
    MenuOptTutoAction* step = Step(probes, 2, trace);
    probes[0]->reportAtOnce = false;
    step->sceneObject()->SetActive(true);
    // Copied now, because the second run stores its own callback in pending and replaces this one.
    TutorialAction::EndCallback oldRun = probes[0]->pending;
    step->sceneObject()->SetActive(false);
    // Enabling starts again from the first action, although a1 of the earlier run never reported.
    step->sceneObject()->SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"a1", "a1"}));
    EXPECT_TRUE(step->isNotCompleteAction);
    oldRun(true);  // the first run's action reports late: the new run still waits for its own
    EXPECT_TRUE(step->isNotCompleteAction);
    EXPECT_EQ(step->index, 0);
    // pending holds the second run's callback by now, so this is the report the step is waiting
    // for.
    probes[0]->ReportNow();
    manager->NextTutorial();
    EXPECT_EQ(trace, (std::vector<std::string>{"a1", "a1", "a2"}));
}

TEST_F(Tutorials, ALostCopyOrANewStartLeavesNoFlagsOrStepBehind) {
    ASSERT_TRUE(Start("T1"));
    std::vector<ProbeAction*> probes;
    std::vector<std::string> trace;
    MenuOptTutoAction* step = Step(probes, 1, trace);
    // The action never reports, so the tutorial is lost in the middle of a step, the case most
    // likely to leave something behind.
    probes[0]->reportAtOnce = false;
    step->sceneObject()->SetActive(true);
    manager->SetStringFlag("target", "ship");
    engine::Destroy(TutorialEntity::tutorialAnchor.get());  // what a scene change does
    w.h.Step();
    EXPECT_FALSE(TutorialManager::IsInTutorial());
    // EndTutorial was not called, so losing the copy must itself clear both kinds of temporary
    // flag and the current step.
    EXPECT_TRUE(manager->instantFlag.empty());
    EXPECT_TRUE(manager->instantStringFlag.empty());
    EXPECT_EQ(manager->TutorialStep(), nullptr);

    // A step left registered from outside any tutorial is dropped when one starts.
    auto* stray = engine::SceneObject::Create("Stray")->AddComponent<MenuOptTutoAction>();
    // A step on an active object becomes the current one as soon as it is added, even with no
    // tutorial running.
    ASSERT_EQ(manager->tutorialStep.get(), stray);
    ASSERT_TRUE(Start("T2"));
    EXPECT_NE(manager->tutorialStep.get(), stray);
}

TEST_F(Tutorials, NextWithIntervalWaitsHalfASecondAfterTheStepShows) {
    ASSERT_TRUE(Start("T2"));
    std::vector<ProbeAction*> probes;
    std::vector<std::string> trace;
    MenuOptTutoAction* step = Step(probes, 2, trace);
    step->sceneObject()->SetActive(true);
    // 0.4 s is short of the half second, so the call below is ignored. Another 0.12 s makes 0.52
    // s, and the same call runs a2.
    w.h.StepSeconds(0.4f);
    step->NextTutorialWithInterval();
    EXPECT_EQ(trace, std::vector<std::string>{"a1"});
    w.h.StepSeconds(0.12f);
    step->NextTutorialWithInterval();
    EXPECT_EQ(trace, (std::vector<std::string>{"a1", "a2"}));
}

TEST_F(Tutorials, TutorialButtonsIgnoreFastRepeats) {
    ASSERT_TRUE(Start("T2"));
    std::vector<ProbeAction*> probes;
    std::vector<std::string> trace;
    // All four actions report at once and none chains, so each accepted press adds one entry.
    // Enabling the step adds the first, which makes trace.size() one more than the number of
    // accepted presses.
    MenuOptTutoAction* step = Step(probes, 4, trace);
    step->sceneObject()->SetActive(true);

    auto* o = engine::SceneObject::Create("bNext");
    o->AddComponent<engine::Button>();
    auto* tuto = o->AddComponent<OnButtonTuto>();
    tuto->ButtonAct();
    tuto->ButtonAct();
    EXPECT_EQ(trace.size(), 2u);
    // 0.15 s is long enough for the button to accept a press again, and the third action runs.
    w.h.StepSeconds(0.15f);
    tuto->ButtonAct();
    EXPECT_EQ(trace.size(), 3u);
    // Fast repeats are allowed from here on, so that only the state condition can refuse a press,
    // without any waiting.
    tuto->option.allowFastRepeatClick = true;
    tuto->option.useCondition = true;
    tuto->option.tutorialStates = "T2.S2";
    tuto->ButtonAct();
    EXPECT_EQ(trace.size(), 3u);  // not in that state
    tuto->option.tutorialStates = "T2.S1";
    tuto->ButtonAct();
    EXPECT_EQ(trace.size(), 4u);

    // The story machine's button sends once per second; a second story machine removes itself.
    w.WriteResource("Story.json", StoryMachine());
    auto* story = engine::Instantiate(engine::Resources::LoadTemplate("Story"));
    // The second copy is there to be turned away: after a frame, the first still holds
    // TuFsmEntity::fsm and is the only one left.
    engine::Instantiate(engine::Resources::LoadTemplate("Story"));
    w.h.Step();
    ASSERT_TRUE(TuFsmEntity::fsm);
    EXPECT_EQ(TuFsmEntity::fsm->sceneObject(), story);
    EXPECT_EQ(engine::FindObjectsOfType<TuFsmEntity>().size(), 1u);
    EXPECT_EQ(TuFsmEntity::fsm->activeStateName(), "B");  // enabled with enableAndStartTuto

    auto* b = engine::SceneObject::Create("bStory");
    b->AddComponent<engine::Button>();
    auto* send = b->AddComponent<OnButtonTuFsmEvent>();
    send->eventName = "GO";
    send->ButtonAct();
    // From B, one GO gives A and two would give B again. Ending in A proves that only the first
    // press was sent.
    send->ButtonAct();
    w.h.Step();
    EXPECT_EQ(TuFsmEntity::fsm->activeStateName(), "A");
    w.h.StepSeconds(0.5f);
    send->ButtonAct();
    w.h.Step();
    EXPECT_EQ(TuFsmEntity::fsm->activeStateName(), "A");
    // About 1.1 s have passed since the accepted press but only 0.6 s since the refused one. The
    // press below goes through, so a refused press does not start the second over.
    w.h.StepSeconds(0.6f);
    send->ButtonAct();
    w.h.Step();
    EXPECT_EQ(TuFsmEntity::fsm->activeStateName(), "B");
}

TEST_F(Tutorials, AnOpenTipMenuCountsAsTutorialTime) {
    EXPECT_FALSE(TutorialManager::IsInTutorial());
    auto* tip = engine::SceneObject::Create("tip")->AddComponent<MenuImmediatlyCommon>();
    // No tutorial entity is set anywhere in this test, so the answer depends on the tip menu
    // alone.
    manager->currnetTipMenu = tip;
    EXPECT_TRUE(TutorialManager::IsInTutorial());
    manager->currnetTipMenu = nullptr;
    EXPECT_FALSE(TutorialManager::IsInTutorial());
}

}  // namespace
}  // namespace fwtest
