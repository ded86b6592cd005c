// The authored definition of a state machine: its variables, states with their
// actions and transitions, global transitions and start state. A graph is an
// asset ("engine.FsmGraph"), in a file under resources/Fsm/ or inline in the
// machine component of a template or scene:
//   {"type": "engine.FsmGraph", "fields": {
//      "startState": "Idle",
//      "variables": [{"name": "count", "type": "int", "value": 0}],
//      "globalTransitions": [{"event": "RESET", "to": "Idle"}],
//      "states": [{"name": "Idle",
//                  "actions": [{"type": "QXPackage.PMLog", "fields": {"logString": "idle"}}],
//                  "transitions": [{"event": "FINISHED", "to": "Next"}]}, ...]}}
// A graph that names an unknown action, state or variable does not load; the log
// line gives the graph's file, the place and the name. Each running machine
// builds its own actions and variables from the graph.
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fsm/FsmType.h"
#include "engine/resources/Asset.h"

namespace engine {

class FsmAction;
class FsmVariables;
class LoadContext;
class TypeInfo;

struct FsmTransition {
    std::string eventName;
    std::string toState;

    template <class V>
    void Fields(V& v) {
        v("event", eventName);
        v("to", toState);
    }
};

// One action of a state: its registered type and its parameters as written.
class FsmActionDef {
public:
    const TypeInfo* type() const { return _type; }
    const std::string& typeName() const { return _typeName; }
    const nlohmann::json& fields() const { return _fields; }
    // A new action with its parameters read (not yet bound to any machine).
    std::shared_ptr<FsmAction> Create(LoadContext& ctx) const;
    // The action built while the graph loaded, used to check its variables.
    const std::shared_ptr<FsmAction>& sample() const { return _sample; }

    void ReadJson(const nlohmann::json& j, LoadContext& ctx);

private:
    const TypeInfo* _type = nullptr;
    std::string _typeName;
    nlohmann::json _fields = nlohmann::json::object();
    std::shared_ptr<FsmAction> _sample;
};

struct FsmStateDef {
    std::string name;
    std::vector<FsmActionDef> actions;
    std::vector<FsmTransition> transitions;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("actions", actions);
        v("transitions", transitions);
    }
};

class FsmVariableDef {
public:
    std::string name;
    FsmType type;
    Variant value;

    void ReadJson(const nlohmann::json& j, LoadContext& ctx);
};

class FsmGraph : public Asset {
public:
    static constexpr std::string_view ClassName = "engine.FsmGraph";

    std::string startState;  // the first state when empty
    std::vector<FsmVariableDef> variables;
    std::vector<FsmTransition> globalTransitions;
    std::vector<FsmStateDef> states;

    const FsmStateDef* FindState(const std::string& name) const;
    // The start state's name once the graph has loaded.
    const std::string& StartStateName() const;
    // Fills a machine's variables with the declared ones and their initial values.
    void BuildVariables(FsmVariables& out) const;
    // The file the graph came from, for log lines.
    std::string Where() const;

    template <class V>
    void Fields(V& v) {
        v("startState", startState);
        v("variables", variables);
        v("globalTransitions", globalTransitions);
        v("states", states);
    }
    void AfterLoad(LoadContext& ctx);
};

}  // namespace engine
