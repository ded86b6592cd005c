// Running machines: start state, events, transitions, "FINISHED", previous state,
// events sent from actions while states are entered and left.
#include <gtest/gtest.h>

#include "FsmTestActions.h"
#include "engine/core/SceneObject.h"
#include "engine/fsm/Fsm.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ResourceFolder.h"

using engine::Fsm;
using engine::FsmGraph;
using fsmtest::Trace;
using Strings = std::vector<std::string>;

namespace {

// Builds the JSON of one recording action. Rec("a", R"("finish": false)") gives a "fields" object
// with "label": "a", "finish": false. Both texts are inserted as they are, so a label must not
// contain quotes and extra must be valid JSON members without a leading comma.
std::string Rec(const std::string& label, const std::string& extra = "") {
    return R"({"type": "test.Record", "fields": {"label": ")" + label + "\"" +
           (extra.empty() ? "" : ", " + extra) + "}}";
}

class FsmRun : public ::testing::Test {
protected:
    // The trace is static and outlives a test, so lines left by an earlier one would otherwise
    // show up in the comparisons.
    void SetUp() override { Trace().clear(); }

    // Loads a graph from a path of its own, G0, G1 and so on, and attaches it to a new machine.
    // The machine has not started when it is returned, which lets a test send events or look at it
    // before the first step.
    Fsm* Machine(const std::string& fields) {
        std::string path = "Fsm/G" + std::to_string(_count++);
        res.Write(path + ".json", R"({"type": "engine.FsmGraph", "fields": )" + fields + "}");
        auto graph = engine::Resources::Load<FsmGraph>(path);
        EXPECT_TRUE(graph) << fields;
        auto* fsm = engine::SceneObject::Create("M")->AddComponent<Fsm>();
        fsm->SetGraph(graph);
        return fsm;
    }

    engine::testing::Harness h;
    engine::testing::ResourceFolder res;
    int _count = 0;
};

// B is listed first, so entering A shows that "startState" decides. Action a finishes while it is
// entered, which raises FINISHED and leads to B within the same step. B's action does not finish,
// and the update pass of that step already reaches it.
TEST_F(FsmRun, EntersTheStartStateWhenItStartsAndFollowsFinished) {
    Fsm* fsm = Machine(R"({"startState": "A", "states": [
        {"name": "B", "actions": [)" +
                       Rec("b", R"("finish": false)") + R"(]},
        {"name": "A", "actions": [)" +
                       Rec("a") + R"(], "transitions": [{"event": "FINISHED", "to": "B"}]}]})");
    EXPECT_FALSE(fsm->started());
    EXPECT_EQ(fsm->activeStateName(), "");
    h.Step();
    EXPECT_EQ(Trace(), (Strings{"enter a", "exit a", "enter b", "update b"}));
    EXPECT_EQ(fsm->activeStateName(), "B");
    ASSERT_TRUE(fsm->previousState());
    EXPECT_EQ(fsm->previousState()->name(), "A");
    h.Step();
    EXPECT_EQ(Trace().back(), "update b");
}

// No start state is named, so the first one listed is entered. Its only action finishes at once
// and gets no update in any of the three steps, and FINISHED finds no transition to follow.
TEST_F(FsmRun, StateWithoutFinishedTransitionStaysAndFinishedActionsTakeNoUpdates) {
    Fsm* fsm = Machine(R"({"states": [{"name": "A", "actions": [)" + Rec("a") + R"(]}]})");
    h.Step(3);
    EXPECT_EQ(Trace(), (Strings{"enter a"}));
    EXPECT_EQ(fsm->activeStateName(), "A");
}

TEST_F(FsmRun, EventsMatchGlobalTransitionsFirstThenTheStateInOrder) {
    Fsm* fsm = Machine(R"({"globalTransitions": [{"event": "HOME", "to": "C"}], "states": [
        {"name": "A", "transitions": [{"event": "GO", "to": "B"}, {"event": "GO", "to": "C"},
                                      {"event": "HOME", "to": "B"}]},
        {"name": "B"}, {"name": "C"}]})");
    h.Step();
    fsm->SendEvent("NOPE");
    EXPECT_EQ(fsm->activeStateName(), "A");
    // Two transitions of A answer GO; the one listed first wins, so the machine goes to B and not
    // to C.
    fsm->SendEvent("GO");
    EXPECT_EQ(fsm->activeStateName(), "B");
    fsm->SendEvent("GO");  // B has no such transition
    EXPECT_EQ(fsm->activeStateName(), "B");
    // B has no HOME transition of its own, so only the global one can lead to C.
    fsm->SendEvent("HOME");
    EXPECT_EQ(fsm->activeStateName(), "C");
    fsm->SendEvent("HOME");
    // An empty event name matches nothing and leaves the state alone.
    fsm->SendEvent("");
    EXPECT_EQ(fsm->activeStateName(), "C");
}

// Events sent before the start are held back until the start state has been entered, then applied
// one by one: ONE leads from A to B, and TWO from B to C. In the other order TWO would find no
// transition in A and the machine would end in B.
TEST_F(FsmRun, EventsSentBeforeTheStartFollowItInOrder) {
    Fsm* fsm = Machine(R"({"states": [{"name": "A", "transitions": [{"event": "ONE", "to": "B"}]},
        {"name": "B", "transitions": [{"event": "TWO", "to": "C"}]}, {"name": "C"}]})");
    fsm->SendEvent("ONE");
    fsm->SendEvent("TWO");
    EXPECT_EQ(fsm->activeStateName(), "");
    h.Step();
    EXPECT_EQ(fsm->activeStateName(), "C");
}

// A1 sends GO while it is being entered, before a2 has its turn. In B both actions are entered,
// since b sends only on update, and so both are left, although b2 never got an update.
TEST_F(FsmRun, AnActionThatChangesTheStateEndsItsStatesPass) {
    Fsm* fsm =
        Machine(R"({"states": [
        {"name": "A", "actions": [)" +
                Rec("a1", R"("sendOnEnter": "GO")") + "," + Rec("a2") +
                R"(], "transitions": [{"event": "GO", "to": "B"}]},
        {"name": "B", "actions": [)" +
                Rec("b", R"("finish": false, "sendOnUpdate": "GO")") + "," + Rec("b2", R"("finish": false)") +
                R"(], "transitions": [{"event": "GO", "to": "C"}]},
        {"name": "C"}]})");
    h.Step();
    // a2 never ran, so it is not left either; b's update ends B's update pass before b2's.
    EXPECT_EQ(Trace(),
              (Strings{"enter a1", "exit a1", "enter b", "enter b2", "update b", "exit b", "exit b2"}));
    EXPECT_EQ(fsm->activeStateName(), "C");
}

// GO leaves A, and a sends NEXT on the way out. Both states answer NEXT, A with a way back to
// itself and B with one to C, so ending in C shows that the event waited until B had been entered.
TEST_F(FsmRun, AnEventSentWhileAStateIsLeftAppliesToTheNextState) {
    Fsm* fsm = Machine(R"({"states": [
        {"name": "A", "actions": [)" +
                       Rec("a", R"("finish": false, "sendOnExit": "NEXT")") +
                       R"(], "transitions": [{"event": "GO", "to": "B"}, {"event": "NEXT", "to": "A"}]},
        {"name": "B", "actions": [)" +
                       Rec("b", R"("finish": false)") + R"(], "transitions": [{"event": "NEXT", "to": "C"}]},
        {"name": "C"}]})");
    h.Step();
    // Drops the lines of the first step, so that the comparison covers only what GO causes.
    Trace().clear();
    fsm->SendEvent("GO");
    EXPECT_EQ(Trace(), (Strings{"exit a", "enter b", "exit b"}));
    EXPECT_EQ(fsm->activeStateName(), "C");
}

TEST_F(FsmRun, GoesBackToThePreviousState) {
    Fsm* fsm = Machine(R"({"states": [{"name": "A", "transitions": [{"event": "GO", "to": "B"}]},
        {"name": "B", "transitions": [{"event": "GO", "to": "C"}]}, {"name": "C"}]})");
    h.Step();
    fsm->GotoPreviousState();  // none yet
    EXPECT_EQ(fsm->activeStateName(), "A");
    fsm->SendEvent("GO");
    fsm->SendEvent("GO");
    fsm->GotoPreviousState();
    EXPECT_EQ(fsm->activeStateName(), "B");
    // Going back is itself a state change, so the state just left, C, becomes the previous one.
    EXPECT_EQ(fsm->previousState()->name(), "C");
}

// Neither state has an action to wait for, so each finishes as soon as it is entered and FINISHED
// leads straight to the other. The limit on changes in one go is what lets the step return.
TEST_F(FsmRun, AStateLoopWithoutWaitsIsStoppedWithALogLine) {
    Fsm* fsm = Machine(R"({"states": [{"name": "A", "transitions": [{"event": "FINISHED", "to": "B"}]},
        {"name": "B", "transitions": [{"event": "FINISHED", "to": "A"}]}]})");
    h.Step();
    EXPECT_TRUE(h.log.Contains("more than 1000 state changes in one go"));
    h.Step();  // still alive and answering
    EXPECT_TRUE(fsm->started());
}

// Only the first and the last of the four steps give an update. There is no "exit a" on disabling
// and no second "enter a" on enabling, so the state was neither left nor entered again.
TEST_F(FsmRun, ADisabledMachineTakesNoUpdatesButKeepsItsState) {
    Fsm* fsm =
        Machine(R"({"states": [{"name": "A", "actions": [)" + Rec("a", R"("finish": false)") + R"(]}]})");
    h.Step();
    fsm->setEnabled(false);
    h.Step(2);
    fsm->setEnabled(true);
    h.Step();
    EXPECT_EQ(Trace(), (Strings{"enter a", "update a", "update a"}));
}

TEST_F(FsmRun, CopiesOfATemplateRunTheirOwnActionsAndVariables) {
    res.Write("Fsm/T.json", R"({"type": "engine.Template", "root": {"name": "T", "components": [
        {"type": "engine.Fsm", "fields": {"graph": {"fields": {
            "variables": [{"name": "n", "type": "int", "value": 1}],
            "states": [{"name": "A", "actions": [)" +
                                Rec("t", R"("finish": false)") + R"(]}]}}}}]}})");
    auto* proto = engine::Resources::LoadTemplate("Fsm/T");
    ASSERT_TRUE(proto);
    Fsm* a = engine::Instantiate(proto)->GetComponent<Fsm>();
    Fsm* b = engine::Instantiate(proto)->GetComponent<Fsm>();
    ASSERT_TRUE(a && b);
    // The variables can be reached before the machine has started. The other copy must still read
    // 1, the value from the template.
    a->variables().FindInt("n")->SetInt(5);
    EXPECT_EQ(b->variables().FindInt("n")->GetInt(), 1);
    h.Step();
    // Both machines are entered before either gets its first update.
    EXPECT_EQ(Trace(), (Strings{"enter t", "enter t", "update t", "update t"}));
    EXPECT_NE(a->activeState()->actions()[0].get(), b->activeState()->actions()[0].get());
    // The inline graph has no name of its own, and the machine then reports "T".
    EXPECT_EQ(a->fsmName(), "T");
}

}  // namespace
