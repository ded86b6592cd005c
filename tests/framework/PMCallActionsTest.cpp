// The call and branch actions: calls by name on a component or a class, their
// argument and result handling, when they call, and their error texts.
#include <gtest/gtest.h>

#include "FsmWorld.h"
#include "framework/PMBranchStaticMethod.h"
#include "framework/PMCallMethod.h"
#include "framework/PMCallStaticMethod.h"
#include "framework/PMCallSupport.h"

using engine::Fsm;
using engine::FsmType;
using engine::FsmVar;
using engine::FsmVarType;
using engine::Variant;
using Strings = std::vector<std::string>;

namespace pmtest {

// The gap between 1 and 5 matters: a comparison by position instead of by value would miss Attack.
enum class Phase { Build = 0, Move = 1, Attack = 5 };

// Records the calls that reach it by name. Instance calls go into a list per object, so a test can
// tell which component was hit; static calls share one list that outlives the test and is cleared
// by the fixture.
class CallTarget : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "Test.CallTarget";
    Strings calls;
    static inline Strings staticCalls;
    static inline int result = 0;
    static inline Phase phase = Phase::Build;

    int Add(int a, int b) {
        calls.push_back("Add " + std::to_string(a) + " " + std::to_string(b));
        return a + b;
    }
    void Hit() { calls.push_back("Hit"); }
    // Each element is followed by ";", so {4, 5, 1} becomes "4;5;1;". The text is both logged and
    // returned, which lets one call prove the argument and the result.
    std::string Join(const std::vector<int>& values) {
        std::string out;
        for (int v : values) out += std::to_string(v) + ";";
        calls.push_back("Join " + out);
        return out;
    }
    // The factor makes the result differ from the argument: 5 is logged and 50 is returned.
    static int Pick(int x) {
        staticCalls.push_back("Pick " + std::to_string(x));
        return x * 10;
    }
    static int Result() {
        staticCalls.push_back("Result");
        return result;
    }
    static Phase NextPhase() { return phase; }
    // Gives a result that is neither an integer nor an enumeration, as the branch action's error
    // case needs.
    static std::string Name() { return "name"; }
    static void Ping() { staticCalls.push_back("Ping"); }
};

}  // namespace pmtest

// This is the type name that appears in the "should be of type" text for a method returning Phase.
ENGINE_ENUM_NAME(pmtest::Phase, "Test.Phase");

// Calls by name can only find what is registered here. Instance and static methods are registered
// separately, and the static call action relies on that to refuse "Add".
ENGINE_REFLECT(pmtest::CallTarget) {
    using pmtest::CallTarget;
    type.Method("Add", &CallTarget::Add);
    type.Method("Hit", &CallTarget::Hit);
    type.Method("Join", &CallTarget::Join);
    type.StaticMethod("Pick", &CallTarget::Pick);
    type.StaticMethod("Result", &CallTarget::Result);
    type.StaticMethod("NextPhase", &CallTarget::NextPhase);
    type.StaticMethod("Name", &CallTarget::Name);
    type.StaticMethod("Ping", &CallTarget::Ping);
}

namespace {

using pmtest::CallTarget;

class PMCalls : public fwtest::FsmWorld {
protected:
    void SetUp() override {
        FsmWorld::SetUp();
        // These are static, so calls left by an earlier test would be counted again.
        CallTarget::staticCalls.clear();
        CallTarget::result = 0;
        target = engine::SceneObject::Create("Target")->AddComponent<CallTarget>();
        // A second component of the same class lets tests switch the variable and see which of the
        // two was called.
        other = engine::SceneObject::Create("Other")->AddComponent<CallTarget>();
    }

    // A machine whose state "Call" holds the action and leaves on "GO" (or when finished) for "After".
    Fsm* CallMachine(const std::string& action, const std::string& variables = "[]") {
        // Joins the JSON from text, so the action must be a complete object and the variables a
        // complete array. Both "GO" and "FINISHED" lead to "After", so reaching it without an
        // event sent by the test means that the action finished.
        Fsm* fsm = Machine(R"({"variables": )" + variables + R"(, "states": [
            {"name": "Call", "actions": [)" +
                           action + R"(],
             "transitions": [{"event": "GO", "to": "After"}, {"event": "FINISHED", "to": "After"}]},
            {"name": "After"}]})");
        // A component cannot be written in the JSON, so it is bound here, before the first Step
        // runs the action. Variable lists without "target" are left as they are.
        if (auto* t = fsm->variables().FindObject("target")) t->SetObject(target);
        return fsm;
    }

    CallTarget* target = nullptr;
    CallTarget* other = nullptr;
};

const char* kTargetVars = R"([{"name": "target", "type": "object"}, {"name": "n", "type": "int", "value": 5},
    {"name": "sum", "type": "int"}, {"name": "list", "type": "array", "elementType": "int", "value": [1, 2, 3]},
    {"name": "text", "type": "string"}])";

// The first argument is the constant 2 and the second comes from the variable n, which is 5, so
// "Add 2 5" is logged and 7 lands in sum. One step is enough for the call, the finish and the move
// to "After".
TEST_F(PMCalls, CallMethodCallsTheComponentAndStoresTheResult) {
    Fsm* fsm = CallMachine(R"({"type": "QXPackage.PMCallMethod", "fields": {"behaviour": {"var": "target"},
        "methodName": "Add", "parameters": [{"type": "int", "value": 2}, {"var": "n"}],
        "storeResult": {"var": "sum"}}})",
                           kTargetVars);
    h.Step();
    EXPECT_EQ(target->calls, (Strings{"Add 2 5"}));
    EXPECT_EQ(fsm->variables().FindInt("sum")->GetInt(), 7);
    EXPECT_EQ(fsm->activeStateName(), "After");
    EXPECT_FALSE(h.log.HasErrors());
}

TEST_F(PMCalls, CallMethodPassesAnArrayAsTheMethodsElementType) {
    Fsm* fsm = CallMachine(R"({"type": "QXPackage.PMCallMethod", "fields": {"behaviour": {"var": "target"},
        "methodName": "Join", "parameters": [{"var": "list"}], "storeResult": {"var": "text"}}})",
                           kTargetVars);
    // Elements boxed as other kinds still arrive as ints.
    fsm->variables().Find("list")->SetValue(Variant::FromArray(
        "System.Object", {Variant::From(4.0), Variant::From(int64_t(5)), Variant::From(true)}));
    // The array now holds a double, a 64-bit integer and a bool; converted to int they are 4, 5
    // and 1, the last because true counts as 1.
    h.Step();
    EXPECT_EQ(target->calls, (Strings{"Join 4;5;1;"}));
    EXPECT_EQ(fsm->variables().FindString("text")->GetString(), "4;5;1;");
}

TEST_F(PMCalls, CallMethodWithoutAComponentFinishesSilently) {
    Fsm* fsm = CallMachine(R"({"type": "QXPackage.PMCallMethod", "fields": {"behaviour": {"var": "target"},
        "methodName": "Hit"}})",
                           kTargetVars);
    // CallMachine has already bound the target, so it is taken away again before the first step. A
    // missing component counts as nothing to do and not as an error.
    fsm->variables().FindObject("target")->SetObject(nullptr);
    h.Step();
    EXPECT_EQ(fsm->activeStateName(), "After");
    EXPECT_FALSE(h.log.HasErrors());
}

TEST_F(PMCalls, CallMethodThatFindsNoMethodLogsAndFinishes) {
    struct Case {
        const char* fields;
        const char* message;
    };
    // Covers a name that does not exist, a text passed where Add takes an int, and a float passed
    // to Pick. All three give the same text with the method's name, as the search is by name and
    // parameter types together.
    const Case cases[] = {
        {R"("methodName": "Nope")", "Invalid Method Name or Parameters: Nope\n"},
        {R"("methodName": "Add", "parameters": [{"type": "string", "value": "1"}, {"type": "int", "value": 2}])",
         "Invalid Method Name or Parameters: Add\n"},
        {R"("methodName": "Pick", "parameters": [{"type": "float", "value": 1}])",
         "Invalid Method Name or Parameters: Pick\n"},
    };
    for (const auto& c : cases) {
        h.log.Clear();
        Fsm* fsm = CallMachine(
            std::string(R"({"type": "QXPackage.PMCallMethod", "fields": {"behaviour": {"var": "target"}, )") +
                c.fields + "}}",
            kTargetVars);
        h.Step();
        // The state and its action can still be read after the machine has moved on, so the
        // failure text is taken from the action itself.
        auto* action = dynamic_cast<QXPackage::PMCallMethod*>(fsm->FindState("Call")->actions()[0].get());
        EXPECT_EQ(action->errorString(), c.message);
        EXPECT_EQ(action->ErrorCheck(), c.message) << "while running it answers with its last failure";
        // The error text ends with a line break; it is cut off before the search so that the check
        // depends only on the message.
        std::string line(c.message);
        line.pop_back();
        EXPECT_TRUE(h.log.Contains(line));
        EXPECT_EQ(fsm->activeStateName(), "After");
        EXPECT_TRUE(target->calls.empty());
    }
}

TEST_F(PMCalls, ActInExitStateCallsOnceWhenTheStateIsLeft) {
    // A state of its own, left only by "GO": the action finishes at once but calls on leaving.
    Fsm* m = Machine(std::string(R"({"variables": )") + kTargetVars + R"(, "states": [
        {"name": "Call", "actions": [{"type": "QXPackage.PMCallMethod", "fields": {"behaviour": {"var": "target"},
            "methodName": "Hit", "actInExitState": true}}], "transitions": [{"event": "GO", "to": "After"}]},
        {"name": "After"}]})");
    // Machine does not bind the target as CallMachine does, so the test sets it.
    m->variables().FindObject("target")->SetObject(other);
    h.Step(3);
    EXPECT_TRUE(other->calls.empty());
    // The call is checked without another step, so leaving the state and the exit call both happen
    // inside SendEvent.
    m->SendEvent("GO");
    EXPECT_EQ(other->calls, (Strings{"Hit"}));
    // Further frames in "After" must not repeat the exit call.
    h.Step(2);
    EXPECT_EQ(other->calls, (Strings{"Hit"}));
}

TEST_F(PMCalls, EveryFrameCallsUntilTheStateIsLeftAndFollowsTheVariable) {
    Fsm* fsm = CallMachine(R"({"type": "QXPackage.PMCallMethod", "fields": {"behaviour": {"var": "target"},
        "methodName": "Hit", "everyFrame": true}})",
                           kTargetVars);
    h.Step(2);  // entered and updated in the first frame, updated in the second
    EXPECT_EQ(target->calls.size(), 3u);
    // The variable changes while the state stays active. The next call goes to the new object, so
    // the component is read again for each call and not kept from entry.
    fsm->variables().FindObject("target")->SetObject(other);
    h.Step();
    EXPECT_EQ(target->calls.size(), 3u);
    // Only one call is added, because the state is not entered again and this frame brings a
    // single update.
    EXPECT_EQ(other->calls.size(), 1u);
    fsm->SendEvent("GO");
    h.Step();
    EXPECT_EQ(other->calls.size(), 1u);
}

TEST_F(PMCalls, CallStaticMethodCallsByClassNameAndStoresTheResult) {
    Fsm* fsm =
        CallMachine(R"({"type": "QXPackage.PMCallStaticMethod", "fields": {"className": "Test.CallTarget",
        "methodName": "Pick", "parameters": [{"var": "n"}], "storeResult": {"var": "sum"}}})",
                    kTargetVars);
    // n is 5, so Pick logs "Pick 5" and returns 5 * 10, which is stored in sum.
    h.Step();
    EXPECT_EQ(CallTarget::staticCalls, (Strings{"Pick 5"}));
    EXPECT_EQ(fsm->variables().FindInt("sum")->GetInt(), 50);
    EXPECT_EQ(fsm->activeStateName(), "After");
}

TEST_F(PMCalls, CallStaticMethodFailuresLogTheirTextAndCallNothing) {
    struct Case {
        const char* fields;
        const char* message;  // empty: finishes without a line
    };
    // The class is looked up before the method, so an unknown class is named in its own text even
    // though "Ping" exists elsewhere. An empty class name ends the action without a message.
    const Case cases[] = {
        {R"("className": "Test.Nope", "methodName": "Ping")", "Class is invalid: Test.Nope\n"},
        {R"("className": "Test.CallTarget", "methodName": "Pong")",
         "Invalid Method Name or Parameters: Pong\n"},
        {R"("className": "Test.CallTarget", "methodName": "Add", "parameters": [{"type": "int", "value": 1},
            {"type": "int", "value": 2}])",
         "Invalid Method Name or Parameters: Add\n"},  // an instance method is no static one
        {R"("className": "", "methodName": "Ping")", ""},
    };
    for (const auto& c : cases) {
        h.log.Clear();
        Fsm* fsm = CallMachine(std::string(R"({"type": "QXPackage.PMCallStaticMethod", "fields": {)") +
                               c.fields + "}}");
        h.Step();
        auto* action =
            dynamic_cast<QXPackage::PMCallStaticMethod*>(fsm->FindState("Call")->actions()[0].get());
        EXPECT_EQ(action->errorString(), c.message);
        // The first character is 0 only for an empty message, so an error must be logged exactly
        // in the cases that expect a text.
        EXPECT_EQ(h.log.HasErrors(), *c.message != 0) << c.fields;
        EXPECT_EQ(fsm->activeStateName(), "After");
        // The list is not cleared between cases, so a call made by any earlier case would fail
        // here too.
        EXPECT_TRUE(CallTarget::staticCalls.empty());
    }
}

TEST_F(PMCalls, CallStaticMethodEveryFrameAndOnExit) {
    Fsm* fsm = Machine(R"({"states": [
        {"name": "Call", "actions": [
            {"type": "QXPackage.PMCallStaticMethod", "fields": {"className": "Test.CallTarget", "methodName": "Ping",
             "everyFrame": true}},
            {"type": "QXPackage.PMCallStaticMethod", "fields": {"className": "Test.CallTarget", "methodName": "Result",
             "actInExitState": true}}],
         "transitions": [{"event": "GO", "to": "After"}]},
        {"name": "After"}]})");
    // Entering and updating in the first frame and updating in the second gives three "Ping"
    // calls. The second action adds nothing yet, because it waits for the exit.
    h.Step(2);
    EXPECT_EQ(CallTarget::staticCalls, (Strings{"Ping", "Ping", "Ping"}));
    fsm->SendEvent("GO");
    EXPECT_EQ(CallTarget::staticCalls.back(), "Result");
    // Three pings and one "Result": leaving calls the exit action once and the every-frame action
    // no more.
    EXPECT_EQ(CallTarget::staticCalls.size(), 4u);
}

TEST_F(PMCalls, BranchSendsTheEventPairedWithTheFirstMatch) {
    struct Case {
        const char* method;
        int result;
        const char* compareTo;
        const char* endsIn;
    };
    // The place in compareTo picks the event: a result of 1 in [0, 1, 1] matches at index 1 and
    // sends E1, and the match at index 2 is not used. Phase 5 in [1, 5] is also found at index 1,
    // since enumerations compare by their number.
    const Case cases[] = {
        {"Result", 1, "[0, 1, 1]", "B1"},                                        // the first match only
        {"Result", 0, "[0, 1, 1]", "B0"},   {"Result", 5, "[0, 1, 1]", "Call"},  // no match: nothing is sent
        {"NextPhase", 5, "[1, 5]", "B1"},                                        // an enumeration result
        {"NextPhase", 0, "[1, 5]", "Call"},
    };
    for (const auto& c : cases) {
        // Both sources are set from the same number, so a case works whichever of the two methods
        // it names.
        CallTarget::result = c.result;
        CallTarget::phase = pmtest::Phase(c.result);
        Fsm* fsm =
            Machine(std::string(R"({"variables": [{"name": "one", "type": "int", "value": 1}], "states": [
            {"name": "Call", "actions": [{"type": "QXPackage.PMBranchStaticMethod", "fields": {
                "className": "Test.CallTarget", "methodName": ")") +
                    c.method + R"(", "compareTo": )" + c.compareTo + R"(,
                "sendEvent": ["E0", "E1", "E2"]}}],
             "transitions": [{"event": "E0", "to": "B0"}, {"event": "E1", "to": "B1"}, {"event": "E2", "to": "B2"}]},
            {"name": "B0"}, {"name": "B1"}, {"name": "B2"}]})");
        h.Step();
        EXPECT_EQ(fsm->activeStateName(), c.endsIn) << c.method << " " << c.result << " " << c.compareTo;
    }
    // A result without a match is a normal outcome: the machine stays in "Call" and nothing is
    // logged as an error.
    EXPECT_FALSE(h.log.HasErrors());
}

TEST_F(PMCalls, BranchOnAResultThatIsNoIntegerSendsNothing) {
    Fsm* fsm = Machine(R"({"states": [
        {"name": "Call", "actions": [{"type": "QXPackage.PMBranchStaticMethod", "fields": {
            "className": "Test.CallTarget", "methodName": "Name", "compareTo": [0], "sendEvent": ["E0"]}}],
         "transitions": [{"event": "E0", "to": "B0"}]},
        {"name": "B0"}]})");
    // The method exists and is found, but its text cannot be compared with numbers. The message
    // names class and method, and the machine stays where it is.
    h.Step();
    EXPECT_EQ(fsm->activeStateName(), "Call");
    EXPECT_TRUE(h.log.Contains("Test.CallTarget.Name returns no integer or enumeration"));
}

TEST_F(PMCalls, BranchFailuresUseTheStaticCallTexts) {
    Fsm* fsm = Machine(R"({"states": [
        {"name": "Call", "actions": [{"type": "QXPackage.PMBranchStaticMethod", "fields": {
            "className": "Test.Gone", "methodName": "Result", "compareTo": [0], "sendEvent": ["E0"]}}],
         "transitions": [{"event": "E0", "to": "B0"}]},
        {"name": "B0"}]})");
    h.Step();
    // The branch action reports an unknown class with the same words as the static call action,
    // and no event is sent, so the state does not change.
    EXPECT_TRUE(h.log.Contains("Class is invalid: Test.Gone"));
    EXPECT_EQ(fsm->activeStateName(), "Call");
}

// The actions are built directly and never run, so ErrorCheck answers from their settings alone.
// The object is changed step by step, and each check depends on what the lines before it left in
// place.
TEST_F(PMCalls, AuthoringChecksGiveTheirTexts) {
    auto int32 = FsmType(FsmVarType::Int);
    QXPackage::PMCallMethod call;
    EXPECT_EQ(call.ErrorCheck(), "Behaviour is invalid!\n");
    call.behaviour.UseVariable("someone");  // bound: the object is only known at run time
    EXPECT_EQ(call.ErrorCheck(), "");

    // Drops the binding to the variable, so that the behaviour is now a fixed, known object whose
    // methods can be checked.
    call.behaviour = {};
    call.behaviour.SetValue(target);
    call.methodName = engine::FsmString("Add");
    // These two ints match Add, so the search succeeds and the check goes on to the result holder,
    // which has no type yet.
    call.parameters = {FsmVar(int32), FsmVar(int32)};
    EXPECT_EQ(call.ErrorCheck(), "Store Result is of the wrong type.\nIt should be of type: System.Int32");
    // A float holder is refused for an int result: the types must agree, even where a number could
    // be converted.
    call.storeResult = FsmVar(FsmType(FsmVarType::Float));
    EXPECT_EQ(call.ErrorCheck(), "Store Result is of the wrong type.\nIt should be of type: System.Int32");
    call.storeResult = FsmVar(int32);
    EXPECT_EQ(call.ErrorCheck(), "");
    call.methodName = engine::FsmString("Hit");
    call.parameters.clear();
    // Hit returns nothing, and an unset holder is the right setting for it.
    call.storeResult = FsmVar();
    EXPECT_EQ(call.ErrorCheck(), "");
    // Naming a variable is enough to make the holder count as set, which a method without a result
    // does not allow.
    call.storeResult.UseVariable("x");
    EXPECT_EQ(call.ErrorCheck(), "Method does not have return.\nSpecify 'none' in Store Result.");
    call.methodName = engine::FsmString("Hot");
    EXPECT_EQ(call.ErrorCheck(), "Invalid Method Name or Parameters: Hot\n");

    QXPackage::PMCallStaticMethod st;
    st.className = engine::FsmString("Test.Nowhere");
    EXPECT_EQ(st.ErrorCheck(), "Class is invalid: Test.Nowhere\n");
    st.className = engine::FsmString("Test.CallTarget");
    st.methodName = engine::FsmString("Pick");
    // Pick exists but takes one int, and no parameters have been given yet, so the name alone does
    // not find it.
    EXPECT_EQ(st.ErrorCheck(), "Invalid Method Name or Parameters: Pick\n");
    st.parameters = {FsmVar(int32)};
    st.storeResult = FsmVar(int32);
    EXPECT_EQ(st.ErrorCheck(), "");

    QXPackage::PMBranchStaticMethod br;  // its result holder is an integer from the start
    br.className = engine::FsmString("Test.CallTarget");
    br.methodName = engine::FsmString("Result");
    EXPECT_EQ(br.ErrorCheck(), "");
    br.methodName = engine::FsmString("NextPhase");
    // The integer holder does not fit the enumeration's declared type, so this check reports it by
    // name, although the running action compares such results by number.
    EXPECT_EQ(br.ErrorCheck(), "Store Result is of the wrong type.\nIt should be of type: Test.Phase");
}

TEST_F(PMCalls, SignatureTextsForCountAndParameterTypes) {
    const engine::TypeInfo* t = engine::TypeRegistry::Find("Test.CallTarget");
    const engine::MethodInfo* add = t->FindMethod("Add", {"System.Int32", "System.Int32"});
    ASSERT_TRUE(add);
    // The holder fits Add's result, so the texts below can only come from the parameters.
    FsmVar storeInt(FsmType(FsmVarType::Int));
    // One parameter is given where Add takes two, and the count is reported instead of a type.
    EXPECT_EQ(
        QXPackage::pmcall::SignatureError(*add, {FsmVar(FsmType(FsmVarType::Int))}, storeInt),
        "Parameter count does not match method.\nMethod has 2 parameters.\nYou specified 1 paramaters.");
    // The count is right and the first type fits, so the second is named. Parameters are numbered
    // from 1, and the text gives the type passed first and the expected one after it.
    EXPECT_EQ(QXPackage::pmcall::SignatureError(
                  *add, {FsmVar(FsmType(FsmVarType::Int)), FsmVar(FsmType(FsmVarType::String))}, storeInt),
              "Parameters do not match method signature.\nParameter 2 (System.String) should be of type: "
              "System.Int32");
}

}  // namespace
