// Loading graphs: what a graph may name, and how a bad one is refused.
#include <gtest/gtest.h>

#include "FsmTestActions.h"
#include "engine/core/SceneObject.h"
#include "engine/fsm/Fsm.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/testing/ResourceFolder.h"

using engine::FsmGraph;

namespace {

class FsmGraphLoad : public ::testing::Test {
protected:
    // Wraps the given fields in a graph document, writes it and loads it by its path without the
    // extension. A refused graph comes back as null. Every call reuses the same path, so each load
    // has to read the text just written and not an earlier result.
    std::shared_ptr<FsmGraph> Load(const std::string& fields) {
        res.Write("Fsm/Bad.json", R"({"type": "engine.FsmGraph", "fields": )" + fields + "}");
        return engine::Resources::Load<FsmGraph>("Fsm/Bad");
    }
    engine::testing::Harness h;
    engine::testing::ResourceFolder res;
};

// One refused graph: a label for failure output, the JSON of its fields, and a piece of text the
// log must contain.
struct BadGraph {
    const char* what;
    const char* fields;
    const char* message;
};

TEST_F(FsmGraphLoad, AGraphNamingSomethingUnknownDoesNotLoad) {
    // Apart from the last case, every graph has at least one state, so the missing-state message
    // cannot stand in for the expected one. Some cases use names that do exist but do not fit:
    // engine.FsmGraph is a loadable type yet no action, and "title" is a variable of another kind.
    // In the list case element 0 is valid, so the message must point to index 1.
    const BadGraph cases[] = {
        {"unknown action", R"({"states": [{"name": "A", "actions": [{"type": "test.Nope"}]}]})",
         "unknown action 'test.Nope'"},
        {"a type that is no action",
         R"({"states": [{"name": "A", "actions": [{"type": "engine.FsmGraph"}]}]})",
         "unknown action 'engine.FsmGraph'"},
        {"unknown start state", R"({"startState": "Z", "states": [{"name": "A"}]})", "unknown state 'Z'"},
        {"unknown target",
         R"({"states": [{"name": "A", "transitions": [{"event": "GO", "to": "Nowhere"}]}]})",
         "unknown state 'Nowhere'"},
        {"unknown global target",
         R"({"globalTransitions": [{"event": "GO", "to": "Q"}], "states": [{"name": "A"}]})",
         "unknown state 'Q'"},
        {"unknown variable",
         R"({"states": [{"name": "A", "actions": [{"type": "test.Holders", "fields": {"i": {"var": "missing"}}}]}]})",
         "unknown variable 'missing'"},
        {"unknown variable in a list",
         R"({"variables": [{"name": "n", "type": "int"}], "states": [{"name": "A", "actions": [
             {"type": "test.Holders", "fields": {"list": [{"var": "n"}, {"var": "gone"}]}}]}]})",
         "/list/1: unknown variable 'gone'"},
        {"variable of another kind",
         R"({"variables": [{"name": "title", "type": "string"}], "states": [{"name": "A", "actions": [
             {"type": "test.Holders", "fields": {"i": {"var": "title"}}}]}]})",
         "variable 'title' is string"},
        {"untyped holder with the wrong type",
         R"({"variables": [{"name": "n", "type": "int"}], "states": [{"name": "A", "actions": [
             {"type": "test.Holders", "fields": {"v": {"var": "n", "type": "float"}}}]}]})",
         "variable 'n' is int"},
        {"unknown parameter",
         R"({"states": [{"name": "A", "actions": [{"type": "test.Record", "fields": {"lable": "x"}}]}]})",
         "unknown field 'lable'"},
        {"state twice", R"({"states": [{"name": "A"}, {"name": "A"}]})", "state 'A' is declared twice"},
        {"variable twice",
         R"({"variables": [{"name": "n", "type": "int"}, {"name": "n", "type": "bool"}], "states": [{"name": "A"}]})",
         "variable 'n' is declared twice"},
        {"bad variable type",
         R"({"variables": [{"name": "n", "type": "integer"}], "states": [{"name": "A"}]})",
         "unknown variable type 'integer'"},
        {"no states", R"({"states": []})", "a graph needs at least one state"},
    };
    for (const auto& c : cases) {
        // Without clearing, the "Fsm/Bad:" line of the first case would satisfy that check for all
        // the later ones.
        h.log.Clear();
        EXPECT_FALSE(Load(c.fields)) << c.what;
        EXPECT_TRUE(h.log.Contains("Fsm/Bad:")) << c.what;
        EXPECT_TRUE(h.log.Contains(c.message)) << c.what;
    }
}

// Here the graph is written inline in the machine's field, and its failure makes the whole
// template come back null, not a template with an empty machine. The expected message gives the
// resource, the line of the text (the action stands on the third line of the raw string) and the
// path down to the offending "type".
TEST_F(FsmGraphLoad, AMachineWhoseGraphFailsDoesNotLoadWithItsTemplate) {
    res.Write("Fsm/T.json", R"({"type": "engine.Template", "root": {"name": "T", "components": [
        {"type": "engine.Fsm", "fields": {"graph": {"fields": {"states": [
            {"name": "A", "actions": [{"type": "test.Missing"}]}]}}}}]}})");
    EXPECT_EQ(engine::Resources::LoadTemplate("Fsm/T"), nullptr);
    EXPECT_TRUE(
        h.log.Contains("Fsm/T:3: /root/components/0/fields/graph/fields/states/0/actions/0/type: "
                       "unknown action 'test.Missing'"));
}

// The graph field also takes a string, the path of a graph resource, where the test above gives an
// inline object. Both files have to be written before the template is loaded.
TEST_F(FsmGraphLoad, AGraphInItsOwnFileServesAMachine) {
    res.Write("Fsm/Graphs/Small.json", R"({"type": "engine.FsmGraph", "name": "Small", "fields": {
        "states": [{"name": "Only"}]}})");
    res.Write("Fsm/T.json", R"({"type": "engine.Template", "root": {"name": "T", "components": [
        {"type": "engine.Fsm", "fields": {"graph": "Fsm/Graphs/Small"}}]}})");
    auto* proto = engine::Resources::LoadTemplate("Fsm/T");
    ASSERT_TRUE(proto);
    auto* fsm = engine::Instantiate(proto)->GetComponent<engine::Fsm>();
    // The machine enters its start state during a step, so the active state is read only after
    // one.
    h.Step();
    EXPECT_EQ(fsm->activeStateName(), "Only");
    // The machine takes its name from the "name" of the graph file, not from the template "T".
    EXPECT_EQ(fsm->fsmName(), "Small");
    EXPECT_FALSE(h.log.HasErrors());
}

}  // namespace
