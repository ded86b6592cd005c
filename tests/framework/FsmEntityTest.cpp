// The state-machine bridge: the layer rule of the stacks, the wake-up rule of
// pops, the parallel stacks, the start machines and the state-change reports.
#include <gtest/gtest.h>

#include "FsmWorld.h"
#include "engine/core/Scene.h"

using engine::Fsm;
using QXPackage::FsmEntity;
using Strings = std::vector<std::string>;

namespace {

// A machine that waits in "Idle"; "GO" leads on, "BACK" and "DONE" answer wake-ups.
const char* kWaiting = R"([
    {"name": "Idle", "transitions": [{"event": "GO", "to": "Busy"}, {"event": "NOBACK", "to": "NoBack"}]},
    {"name": "Busy", "transitions": [{"event": "BACK", "to": "Backed"}, {"event": "DONE", "to": "Done"}]},
    {"name": "NoBack", "transitions": [{"event": "DONE", "to": "Done"}]},
    {"name": "Backed"}, {"name": "Done"}])";

// Gives the tests a bridge whose main stack holds one waiting machine. The helper may be called
// again within a test: loading starts over with fresh stacks.
class FsmBridge : public fwtest::FsmWorld {
protected:
    // The bridge running with the start machine "Base" (layer 0).
    void StartWithBase(bool baseReports = false) {
        // The template and the settings must be in place before OnLoad, which looks up the start
        // names and pushes the machine.
        Entry("Base", 0, kWaiting, baseReports);
        Settings("Base");
        FsmEntity::OnLoad();
        h.Step();
    }
};

// A push first removes the entries whose layer is equal to or above the new one, then adds its
// own. Every case starts from Base (0) and Top (2). Pushing layer 1 drops Top, since 2 >= 1, and
// keeps Base, since 0 < 1. Pushing layer 3 drops nothing, and layer 0 drops even Base.
TEST_F(FsmBridge, PushingRemovesEntriesOfTheSameOrAHigherLayer) {
    struct Case {
        int pushed;
        Strings after;
    };
    const Case cases[] = {
        {1, {"Base", "L1"}},  // [0, 2] + 1: the layer-2 entry goes
        {2, {"Base", "L2"}},  // [0, 2] + 2: the top is replaced
        {0, {"L0"}},          // [0, 2] + 0: only the new entry stays
        {3, {"Base", "Top", "L3"}},
    };
    for (const auto& c : cases) {
        StartWithBase();
        for (int layer : {0, 1, 2, 3}) Entry("L" + std::to_string(layer), layer, kWaiting);
        Entry("Top", 2, kWaiting);
        FsmEntity::PushFsmEntity("Top");
        ASSERT_EQ(Names(FsmEntity::fsmStack), (Strings{"Base", "Top"}));
        // Taken before the push, because the stack lets go of this entry. The reference turns
        // false once the object is destroyed.
        engine::Ref<engine::SceneObject> top = FsmEntity::fsmStack.back()->sceneObject();

        FsmEntity::PushFsmEntity("L" + std::to_string(c.pushed));
        EXPECT_EQ(Names(FsmEntity::fsmStack), c.after) << "layer " << c.pushed;
        // The receiver of events must be the machine of the topmost entry, here at index
        // after.size() - 1.
        EXPECT_EQ(FsmEntity::currentFsm.get(), Machine(FsmEntity::fsmStack, c.after.size() - 1));
        // Removal from the stack is immediate but destruction waits for the frame's end, so the
        // step has to come before top is checked.
        h.Step();
        EXPECT_EQ(bool(top), c.pushed == 3)
            << "the removed entry's object is destroyed at the end of the frame";
        // Copies live under the root object and keep the template's name.
        ASSERT_TRUE(FsmEntity::fsmAnchor);
        EXPECT_EQ(FsmEntity::fsmAnchor->name(), "[FsmObject]");
        EXPECT_EQ(FsmEntity::fsmStack.back()->transform()->parent(), FsmEntity::fsmAnchor->transform());
        EXPECT_EQ(FsmEntity::fsmStack.back()->sceneObject()->name(), c.after.back());
    }
}

TEST_F(FsmBridge, AMissingTemplateChangesNothing) {
    // Base has its reporting switched on. Without that, a push would send no "!Push" for it, and
    // the loop at the end would prove nothing.
    StartWithBase(true);
    Fsm* before = FsmEntity::currentFsm.get();
    FsmEntity::PushFsmEntity("Nope");
    EXPECT_TRUE(h.log.Contains("fsm not exist :Nope"));
    EXPECT_EQ(Names(FsmEntity::fsmStack), (Strings{"Base"}));
    EXPECT_EQ(FsmEntity::currentFsm.get(), before);
    for (auto& r : reports) EXPECT_NE(r.name, "!Push");
}

// The old top sends the report, and it does so while the stack is still whole.
TEST_F(FsmBridge, PushReportsOnceForTheOldTopBeforeAnythingIsRemoved) {
    StartWithBase();
    Entry("Flagged", 2, kWaiting, true);
    Entry("Middle", 1, kWaiting);
    FsmEntity::PushFsmEntity("Flagged");
    Fsm* flagged = FsmEntity::currentFsm.get();
    size_t sizeAtReport = 0;
    // A second listener notes the stack's size at the moment of the report. It writes to a local
    // variable, which is fine because TearDown clears the listeners before it resets the bridge.
    FsmEntity::_OnStateChange += {this, [&](Fsm*, std::string name) {
                                      if (name == "!Push") sizeAtReport = FsmEntity::fsmStack.size();
                                  }};
    // Forgets what the set-up pushes reported, so that the count of one belongs to the next push
    // alone.
    reports.clear();
    FsmEntity::PushFsmEntity("Middle");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].name, "!Push");
    EXPECT_EQ(reports[0].fsm, flagged);
    // Two means Base and Flagged were both still there, although Flagged (layer 2) then gives way
    // to Middle (layer 1).
    EXPECT_EQ(sizeAtReport, 2u);
    EXPECT_EQ(Names(FsmEntity::fsmStack), (Strings{"Base", "Middle"}));
}

TEST_F(FsmBridge, PopWakesTheNewTopByTheWakeUpRule) {
    struct Case {
        const char* baseEvent;  // where the base machine waits
        const char* popEvent;
        const char* endsIn;
    };
    const Case cases[] = {
        {"GO", "DONE", "Done"},           // a named event is sent as it is
        {"GO", "", "Backed"},             // the active state has "BACK"
        {"NOBACK", "", "Idle"},           // no "BACK": back to the previous state
        {"NOBACK", "NOTHING", "NoBack"},  // an event without a transition changes nothing
    };
    for (const auto& c : cases) {
        StartWithBase();
        Entry("Over", 1, kWaiting);
        Fsm* base = FsmEntity::currentFsm.get();
        // Moves the base machine before it is covered: "GO" leads to Busy, which knows "BACK", and
        // "NOBACK" leads to NoBack, which does not.
        base->SendEvent(c.baseEvent);
        FsmEntity::PushFsmEntity("Over");
        EXPECT_NE(FsmEntity::currentFsm.get(), base);
        FsmEntity::PopFsmEntity(c.popEvent);
        EXPECT_EQ(FsmEntity::currentFsm.get(), base);
        // No frame passes between the pop and this check, so the wake-up has to take effect within
        // the pop itself.
        EXPECT_EQ(base->activeStateName(), c.endsIn) << c.baseEvent << " / " << c.popEvent;
    }
}

TEST_F(FsmBridge, PoppingTheOnlyEntryLeavesNoReceiver) {
    StartWithBase();
    Fsm* base = FsmEntity::currentFsm.get();
    base->SendEvent("GO");
    // Busy has a "DONE" transition, so if the event were wrongly sent to the popped machine, its
    // state would change to Done.
    FsmEntity::PopFsmEntity("DONE");
    EXPECT_TRUE(FsmEntity::fsmStack.empty());
    EXPECT_EQ(FsmEntity::currentFsm.get(), nullptr);
    // The pointer is still good here because the popped object lives until the frame ends. This
    // line must stay ahead of the step below.
    EXPECT_EQ(base->activeStateName(), "Busy");  // nothing was sent
    FsmEntity::PopFsmEntity("");                 // an empty stack: nothing happens
    FsmEntity::SendEvent("NEXT");                // nor does a send without receiver
    EXPECT_TRUE(h.log.Contains("no current state machine to receive 'NEXT'"));
    h.Step();
    EXPECT_FALSE(engine::FindObjectOfType<Fsm>());
}

TEST_F(FsmBridge, PopToRootKeepsTheBottomAndWakesIt) {
    StartWithBase();
    Entry("One", 1, kWaiting);
    Entry("Two", 2, kWaiting);
    Fsm* base = FsmEntity::currentFsm.get();
    // Waiting in Busy, the machine can answer both "DONE" and the default "BACK", so the state it
    // ends in shows which event arrived.
    base->SendEvent("GO");
    FsmEntity::PushFsmEntity("One");
    FsmEntity::PushFsmEntity("Two");
    FsmEntity::PopFsmToRootEntity("DONE");
    EXPECT_EQ(Names(FsmEntity::fsmStack), (Strings{"Base"}));
    EXPECT_EQ(FsmEntity::currentFsm.get(), base);
    EXPECT_EQ(base->activeStateName(), "Done");

    // A stack of one entry: nothing is popped, the entry is woken.
    StartWithBase();
    // Fetched anew, since the restart put a different machine on the stack and the old pointer
    // must not be used.
    base = FsmEntity::currentFsm.get();
    base->SendEvent("GO");
    // The empty event falls back to "BACK", which takes Busy to Backed.
    FsmEntity::PopFsmToRootEntity("");
    EXPECT_EQ(Names(FsmEntity::fsmStack), (Strings{"Base"}));
    EXPECT_EQ(base->activeStateName(), "Backed");
}

// Each parallel id has a stack and a receiver of its own, and the layer rule works within that
// stack. Side (0) and SideOver (1) therefore both stay, and the main receiver is untouched.
TEST_F(FsmBridge, ParallelStacksHaveTheirOwnReceivers) {
    StartWithBase();
    Entry("Side", 0, kWaiting);
    Entry("SideOver", 1, kWaiting);
    Fsm* main = FsmEntity::currentFsm.get();
    FsmEntity::PushFsmEntity(3, "Side");
    FsmEntity::PushFsmEntity(3, "SideOver");
    h.Step();
    EXPECT_EQ(FsmEntity::currentFsm.get(), main);
    EXPECT_EQ(Names(FsmEntity::parallelStack[3]), (Strings{"Side", "SideOver"}));
    EXPECT_EQ(FsmEntity::parallelFsm[3].get(), Machine(FsmEntity::parallelStack[3], 1));
    FsmEntity::SendEvent(3, "GO");
    EXPECT_EQ(FsmEntity::parallelFsm[3]->activeStateName(), "Busy");

    // The first pop hands stack 3 back to Side; the second empties it and leaves a null receiver,
    // so the later send just logs.
    FsmEntity::PopFsmEntity(3, "");
    EXPECT_EQ(FsmEntity::parallelFsm[3].get(), Machine(FsmEntity::parallelStack[3], 0));
    FsmEntity::PopFsmEntity(3, "");
    EXPECT_EQ(FsmEntity::parallelFsm[3].get(), nullptr);
    EXPECT_EQ(FsmEntity::currentFsm.get(), main);
    FsmEntity::SendEvent(3, "GO");
    EXPECT_TRUE(h.log.Contains("no parallel state machine 3 to receive 'GO'"));

    // Popping a parallel id that was never pushed only creates its empty stack.
    ASSERT_FALSE(FsmEntity::parallelStack.count(5));
    FsmEntity::PopFsmEntity(5, "GO");
    // Asked with count before the stack is indexed, because indexing a standard map adds a missing
    // key and would hide the difference.
    EXPECT_TRUE(FsmEntity::parallelStack.count(5));
    EXPECT_TRUE(FsmEntity::parallelStack[5].empty());
    EXPECT_FALSE(FsmEntity::parallelFsm.count(5));
    // "GO" would have moved this machine to Busy, so Idle shows that nothing sent to the parallel
    // ids leaked into the main stack.
    EXPECT_EQ(main->activeStateName(), "Idle");
}

TEST_F(FsmBridge, WithoutStartNamesTheBridgeStaysInactive) {
    Entry("Base", 0, kWaiting);
    // The template exists, but with both start names empty the bridge creates neither stacks nor
    // root object, and a later push is logged and dropped.
    Settings("", "");
    FsmEntity::OnLoad();
    h.Step();
    EXPECT_FALSE(FsmEntity::stacksReady());
    EXPECT_EQ(engine::FindSceneObject("[FsmObject]"), nullptr);
    FsmEntity::PushFsmEntity("Base");
    EXPECT_TRUE(h.log.Contains("state-machine stacks are not set up"));
    EXPECT_TRUE(FsmEntity::fsmStack.empty());
}

TEST_F(FsmBridge, StartMachinesWaitForTheStartScene) {
    world.WriteResource("Scenes/First.json", R"({"type": "engine.Scene", "objects": []})");
    world.WriteResource("Scenes/Second.json", R"({"type": "engine.Scene", "objects": []})");
    Entry("Base", 0, kWaiting);
    // The template gives its variable the value 7 so that the test can see it being overwritten:
    // started under parallel id 0, the machine must read 0.
    Entry("Side", 0, kWaiting, false, R"([{"name": "parellelId", "type": "int", "value": 7}])");
    Settings("Base", "Side", "Second");
    // A scene other than the start scene has to be current before OnLoad, otherwise there would be
    // nothing to wait for.
    engine::SceneManager::LoadSceneNow("First");
    FsmEntity::OnLoad();
    h.Step();
    EXPECT_TRUE(FsmEntity::fsmStack.empty());
    EXPECT_EQ(engine::FindSceneObject("[FsmObject]"), nullptr);

    engine::SceneManager::LoadSceneNow("Second");
    // Checked without a step in between: the machines start during the scene load.
    EXPECT_EQ(Names(FsmEntity::fsmStack), (Strings{"Base"}));
    EXPECT_EQ(Names(FsmEntity::parallelStack[0]), (Strings{"Side"}));
    EXPECT_EQ(FsmEntity::parallelFsm[0]->variables().FindInt("parellelId")->GetInt(), 0);

    // The machines survive scene loads, and the start scene does not start them twice.
    engine::SceneManager::LoadSceneNow("Second");
    h.Step();
    EXPECT_EQ(Names(FsmEntity::fsmStack), (Strings{"Base"}));
    // Two entries in all, Base and Side. A second start would have shown up here as more.
    EXPECT_EQ(engine::FindObjectsOfType<FsmEntity>().size(), 2u);
    EXPECT_EQ(FsmEntity::currentFsm->activeStateName(), "Idle");
}

TEST_F(FsmBridge, StartsAtOnceInTheStartSceneOrWithoutOne) {
    world.WriteResource("Scenes/First.json", R"({"type": "engine.Scene", "objects": []})");
    for (const char* startScene : {"First", ""}) {
        Entry("Base", 0, kWaiting);
        Settings("Base", "", startScene);
        engine::SceneManager::LoadSceneNow("First");
        FsmEntity::OnLoad();
        // No step is taken first, so in both cases the start has to happen inside OnLoad.
        EXPECT_EQ(Names(FsmEntity::fsmStack), (Strings{"Base"})) << startScene;
        EXPECT_TRUE(FsmEntity::currentFsm);
    }
}

TEST_F(FsmBridge, FlaggedEntriesReportTheCurrentMachinesStateChanges) {
    StartWithBase(true);
    Entry("Over", 1, kWaiting, true);
    FsmEntity::PushFsmEntity("Over");
    h.Step();
    Fsm* over = FsmEntity::currentFsm.get();
    reports.clear();
    over->SendEvent("GO");
    // The report is made during the frame, not by SendEvent, so a step is needed before counting.
    h.Step();
    // Both live flagged entries report the same change of the current machine.
    ASSERT_EQ(reports.size(), 2u);
    for (auto& r : reports) {
        EXPECT_EQ(r.fsm, over);
        EXPECT_EQ(r.name, "Busy");
    }
    EXPECT_TRUE(h.log.Contains("state change Busy"));
    h.Step();
    EXPECT_EQ(reports.size(), 2u);  // no change, no report

    // A flagged entry that goes reports "!Exit" with the machine current at that moment.
    reports.clear();
    // Idle has no "DONE" transition, so Base stays there. The reported change is the move of the
    // current machine from Over's Busy to Base's Idle, and Over's "!Exit" comes last, when Base is
    // already current.
    FsmEntity::PopFsmEntity("DONE");
    Fsm* base = FsmEntity::currentFsm.get();
    h.Step();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports[0].fsm, base);
    EXPECT_EQ(reports[0].name, "Idle");
    EXPECT_EQ(reports.back().fsm, base);
    EXPECT_EQ(reports.back().name, "!Exit");
}

}  // namespace
