// Parameter holders and machine variables: literals, bound variables, the
// conversion of assigned values to the variable's type, and objects found by path.
#include <gtest/gtest.h>

#include "FsmTestActions.h"
#include "engine/core/SceneObject.h"
#include "engine/fsm/Fsm.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ResourceFolder.h"

using engine::Fsm;
using engine::FsmGraph;
using engine::Variant;

namespace {

class FsmHolders : public ::testing::Test {
protected:
    // Writes and loads a graph, gives it to a new machine and steps once so that the start state
    // is active, then hands out that state's first action. The result is null if the graph was
    // refused or the action is not a Holders, so callers assert on it first. The start state needs
    // at least one action, because at(0) throws on an empty list. A further call adds another
    // machine beside the earlier ones.
    fsmtest::Holders* Action(const std::string& graphFields) {
        res.Write("Fsm/H.json", R"({"type": "engine.FsmGraph", "fields": )" + graphFields + "}");
        auto graph = engine::Resources::Load<FsmGraph>("Fsm/H");
        if (!graph) return nullptr;
        fsm = engine::SceneObject::Create("M")->AddComponent<Fsm>();
        fsm->SetGraph(graph);
        h.Step();
        return dynamic_cast<fsmtest::Holders*>(fsm->activeState()->actions().at(0).get());
    }
    engine::testing::Harness h;
    engine::testing::ResourceFolder res;
    // The machine made by the latest Action call, null before that. The pointer does not own it;
    // it belongs to the scene object it was added to.
    Fsm* fsm = nullptr;
};

TEST_F(FsmHolders, LiteralsAndBoundVariablesReadAndWrite) {
    auto* a = Action(R"({"variables": [
          {"name": "count", "type": "int", "value": 3}, {"name": "speed", "type": "float", "value": 1.5},
          {"name": "on", "type": "bool", "value": true}, {"name": "title", "type": "string", "value": "hi"},
          {"name": "target", "type": "object"}, {"name": "items", "type": "array", "elementType": "int", "value": [1, 2]}],
        "states": [{"name": "A", "actions": [{"type": "test.Holders", "fields": {
          "i": {"var": "count"}, "f": {"var": "speed"}, "b": {"var": "on"}, "s": {"var": "title"},
          "o": {"var": "target"}, "v": {"var": "items"}, "list": [7, {"var": "count"}]}}]}]})");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->i.value(), 3);
    EXPECT_FLOAT_EQ(a->f.value(), 1.5f);
    EXPECT_TRUE(a->b.value());
    EXPECT_EQ(a->s.value(), "hi");
    // An object variable declared without a value reads as null.
    EXPECT_EQ(a->o.value(), nullptr);
    // The untyped holder has no type of its own here and reports that of the bound variable, an
    // int array.
    EXPECT_EQ(a->v.type().RuntimeName(), "System.Int32[]");
    EXPECT_EQ(a->v.value().Get<std::vector<int>>(), (std::vector<int>{1, 2}));
    // One list can mix both forms: element 0 is the literal 7, element 1 is bound to "count".
    EXPECT_EQ(a->list[0].value(), 7);
    EXPECT_EQ(a->list[1].variableName(), "count");

    // Writes through a holder land in the variable, and the other holders see them.
    a->i.SetValue(9);
    EXPECT_EQ(fsm->variables().FindInt("count")->GetInt(), 9);
    EXPECT_EQ(a->list[1].value(), 9);
    a->o.SetValue(fsm);
    EXPECT_EQ(fsm->variables().FindObject("target")->GetObject(), fsm);
    a->s.SetValue("bye");
    EXPECT_EQ(fsm->variables().FindString("title")->GetString(), "bye");
}

// A variable keeps its declared type whatever is assigned to it; the value is converted on the way
// in. The checks therefore look at the type name as well as the value.
TEST_F(FsmHolders, AssignmentsTakeTheVariablesType) {
    auto* a = Action(R"({"variables": [{"name": "n", "type": "int"}, {"name": "x", "type": "float"},
          {"name": "k", "type": "enum", "enumType": "Test.Kind", "value": 2},
          {"name": "names", "type": "array", "elementType": "string"}],
        "states": [{"name": "A", "actions": [{"type": "test.Holders", "fields": {"v": {"var": "k"}}}]}]})");
    ASSERT_TRUE(a);
    auto& vars = fsm->variables();
    // The fraction is cut off: 2.75 becomes 2, where rounding would give 3.
    vars.Find("n")->SetValue(Variant("System.Double", 2.75));
    EXPECT_EQ(vars.Find("n")->value().typeName(), "System.Int32");
    EXPECT_EQ(vars.Find("n")->GetInt(), 2);
    vars.Find("x")->SetValue(Variant("System.Int32", int64_t(4)));
    EXPECT_EQ(vars.Find("x")->value().typeName(), "System.Single");
    EXPECT_FLOAT_EQ(vars.Find("x")->GetFloat(), 4.0f);
    EXPECT_EQ(a->v.type().RuntimeName(), "Test.Kind");
    EXPECT_EQ(a->v.value().AsInt(), 2);
    // Arrays are converted element by element, so the ints 1 and 2 become the strings "1" and "2".
    vars.Find("names")->SetValue(Variant::From(std::vector<int>{1, 2}));
    EXPECT_EQ(vars.Find("names")->value().typeName(), "System.String[]");
    EXPECT_EQ(vars.Find("names")->value().Get<std::vector<std::string>>(),
              (std::vector<std::string>{"1", "2"}));
    // A lookup that also names a type finds nothing when the variable is of another type; "n" is
    // an int.
    EXPECT_EQ(vars.Find("n", engine::FsmVarType::Float), nullptr);
}

TEST_F(FsmHolders, UntypedLiteralsCarryTheirDeclaredType) {
    // The JSON of an untyped literal, the runtime type name it must report and the text its value
    // must print as.
    struct Case {
        const char* json;
        const char* runtimeName;
        const char* text;
    };
    // A plain null and the type "none" both give the void type with empty text. An enum prints its
    // number, and an object without a value prints "null" but still reports its declared class.
    const Case cases[] = {
        {R"(null)", "System.Void", ""},
        {R"({"type": "none"})", "System.Void", ""},
        {R"({"type": "int", "value": 5})", "System.Int32", "5"},
        {R"({"type": "float", "value": 0.5})", "System.Single", "0.5"},
        {R"({"type": "bool", "value": true})", "System.Boolean", "True"},
        {R"({"type": "string", "value": "x"})", "System.String", "x"},
        {R"({"type": "enum", "enumType": "Test.Kind", "value": 10})", "Test.Kind", "10"},
        {R"({"type": "object", "objectType": "engine.Camera"})", "engine.Camera", "null"},
        {R"({"type": "array", "elementType": "float", "value": [1, 2.5]})", "System.Single[]", "[1, 2.5]"},
    };
    for (const auto& c : cases) {
        auto* a =
            Action(std::string(
                       R"({"states": [{"name": "A", "actions": [{"type": "test.Holders", "fields": {"v": )") +
                   c.json + "}}]}]}");
        ASSERT_TRUE(a) << c.json;
        EXPECT_EQ(a->v.type().RuntimeName(), c.runtimeName) << c.json;
        EXPECT_EQ(a->v.value().ToString(), c.text) << c.json;
    }
}

// The path names objects from parent to child, and the part after the colon picks a component on
// the last one: "Rig/Eye:engine.Camera" is the camera on Eye below Rig.
TEST_F(FsmHolders, AnObjectFoundByPathIsLookedUpWhenFirstRead) {
    auto* a = Action(R"({"states": [{"name": "A", "actions": [{"type": "test.Holders", "fields": {
        "o": {"find": "Rig/Eye:engine.Camera"},
        "v": {"type": "object", "objectType": "engine.Camera", "find": "Rig/Eye:engine.Camera"}}}]}]})");
    ASSERT_TRUE(a);
    // Nothing exists at that path yet, so the read gives null. This miss must not be remembered,
    // since the same holder has to find the camera once it has been created.
    EXPECT_EQ(a->o.value(), nullptr);
    auto* rig = engine::SceneObject::Create("Rig");
    auto* eye = engine::SceneObject::Create("Eye", rig->transform());
    auto* cam = eye->AddComponent<engine::Camera>();
    EXPECT_EQ(a->o.value(), cam);
    EXPECT_EQ(a->v.value().AsObject(), cam);
    // Without a component part the path gives the scene object itself, and a path whose last name
    // does not match gives null.
    EXPECT_EQ(engine::FindObjectByPath("Rig/Eye"), eye);
    EXPECT_EQ(engine::FindObjectByPath("Rig/Ear"), nullptr);
}

}  // namespace
