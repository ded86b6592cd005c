/*
 * Reads the action and variable definitions of a graph and checks the graph as a whole, so that
 * mistakes are reported at load and not first when a machine runs it. An action definition keeps
 * its type, its raw fields and one sample instance, while machines call Create to get actions of
 * their own from the same fields. AfterLoad needs the lists already filled: it checks names, then
 * transitions, and tries the samples against a temporary set of variables. Push and Pop on the
 * context must stay paired, or later errors are reported at the wrong path.
 */
#include "engine/fsm/FsmGraph.h"

#include <set>

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmBinder.h"
#include "engine/fsm/FsmVariables.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REFLECT(FsmGraph) {}

// ---- actions -----------------------------------------------------------------

void FsmActionDef::ReadJson(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        ctx.Error("an action needs a \"type\"");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "type" && it.key() != "fields") {
            ctx.Push(it.key());
            ctx.Error("unknown key '" + it.key() + "'");
            ctx.Pop();
        }
    _typeName = j["type"].get<std::string>();
    const TypeInfo* info = TypeRegistry::Find(_typeName);
    // The type must be creatable, derive from FsmAction and have a binder. Otherwise _type stays
    // unset, which makes Create return null, so the definition yields neither a sample nor an
    // action.
    if (!info || !info->createAsset || !info->IsA(std::string(FsmAction::ClassName)) ||
        !FindFsmActionBinder(_typeName)) {
        ctx.Push("type");
        ctx.Error("unknown action '" + _typeName + "'");
        ctx.Pop();
        return;
    }
    _type = info;
    if (j.contains("fields")) _fields = j["fields"];
    ctx.Push("fields");
    // Creating one instance now reports bad field values during the load and gives AfterLoad
    // something to bind. It must follow the two assignments above, which Create reads.
    _sample = Create(ctx);
    ctx.Pop();
}

std::shared_ptr<FsmAction> FsmActionDef::Create(LoadContext& ctx) const {
    if (!_type) return nullptr;
    auto action = std::dynamic_pointer_cast<FsmAction>(_type->createAsset());
    if (!action) return nullptr;
    action->setName(_typeName);
    if (_type->readFields) _type->readFields(*action, _fields, ctx);
    return action;
}

// ---- variables ---------------------------------------------------------------

void FsmVariableDef::ReadJson(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() ||
        j["name"].get<std::string>().empty()) {
        ctx.Error("a variable needs a \"name\"");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "name" && it.key() != "type" && it.key() != "value" && it.key() != "objectType" &&
            it.key() != "enumType" && it.key() != "elementType") {
            ctx.Push(it.key());
            ctx.Error("unknown key '" + it.key() + "'");
            ctx.Pop();
        }
    name = j["name"].get<std::string>();
    if (!FsmType::Read(j, type, ctx)) return;
    if (type.isNone()) {
        ctx.Push("type");
        ctx.Error("variable '" + name + "' needs a type other than none");
        ctx.Pop();
        return;
    }
    // Without a "value" key the variable keeps its type's default.
    value = type.DefaultValue();
    if (j.contains("value")) {
        ctx.Push("value");
        value = type.ReadValue(j["value"], ctx);
        ctx.Pop();
    }
}

// ---- graph -------------------------------------------------------------------

const FsmStateDef* FsmGraph::FindState(const std::string& name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const std::string& FsmGraph::StartStateName() const {
    // The function returns a reference, so the empty result for a graph without states needs an
    // object that outlives the call.
    static const std::string none;
    if (!startState.empty()) return startState;
    return states.empty() ? none : states.front().name;
}

void FsmGraph::BuildVariables(FsmVariables& out) const {
    out.Clear();
    for (auto& v : variables) out.Add(v.name, v.type, v.value);
}

std::string FsmGraph::Where() const {
    return resourcePath().empty() ? name() : resourcePath();
}

void FsmGraph::AfterLoad(LoadContext& ctx) {
    if (states.empty()) {
        ctx.Error("a graph needs at least one state");
        return;
    }
    std::set<std::string> names;
    ctx.Push("states");
    for (size_t i = 0; i < states.size(); ++i) {
        ctx.Push(i);
        ctx.Push("name");
        if (states[i].name.empty())
            ctx.Error("a state needs a name");
        else if (!names.insert(states[i].name).second)
            ctx.Error("state '" + states[i].name + "' is declared twice");
        ctx.Pop();
        ctx.Pop();
    }
    ctx.Pop();

    if (!startState.empty() && !FindState(startState)) {
        ctx.Push("startState");
        ctx.Error("unknown state '" + startState + "'");
        ctx.Pop();
    }

    // Expects the context to stand at the list already and adds the index itself. The two tests
    // are independent, so one transition can report both a missing event name and an unknown
    // target.
    auto checkTransitions = [&](std::vector<FsmTransition>& list) {
        for (size_t k = 0; k < list.size(); ++k) {
            ctx.Push(k);
            if (list[k].eventName.empty()) {
                ctx.Push("event");
                ctx.Error("a transition needs an event name");
                ctx.Pop();
            }
            if (!FindState(list[k].toState)) {
                ctx.Push("to");
                ctx.Error("unknown state '" + list[k].toState + "'");
                ctx.Pop();
            }
            ctx.Pop();
        }
    };
    ctx.Push("globalTransitions");
    checkTransitions(globalTransitions);
    ctx.Pop();

    // Temporary variables stand in for a machine's own, so that bindings can be checked before a
    // machine exists.
    FsmVariables vars;
    ctx.Push("variables");
    for (size_t i = 0; i < variables.size(); ++i) {
        // ReadJson leaves the name empty when it rejects an entry for lacking one, and has already
        // reported it.
        if (variables[i].name.empty()) continue;
        if (!vars.Add(variables[i].name, variables[i].type, variables[i].value)) {
            ctx.Push(i);
            ctx.Error("variable '" + variables[i].name + "' is declared twice");
            ctx.Pop();
        }
    }
    ctx.Pop();

    ctx.Push("states");
    for (size_t i = 0; i < states.size(); ++i) {
        ctx.Push(i);
        ctx.Push("transitions");
        checkTransitions(states[i].transitions);
        ctx.Pop();
        ctx.Push("actions");
        for (size_t k = 0; k < states[i].actions.size(); ++k) {
            // ReadJson creates a sample only after finding a binder for the type, which is why the
            // lookup below is dereferenced without a test.
            const auto& sample = states[i].actions[k].sample();
            if (!sample) continue;
            ctx.Push(k);
            ctx.Push("fields");
            // A holder that names an unknown variable, or one whose type does not fit, is reported
            // under its own field, such as states, 1, actions, 0, fields and the field's name.
            // Machines bind their own actions again in Fsm::Build.
            FsmBinder binder(vars, ctx);
            (*FindFsmActionBinder(states[i].actions[k].typeName()))(*sample, binder);
            ctx.Pop();
            ctx.Pop();
        }
        ctx.Pop();
        ctx.Pop();
    }
    ctx.Pop();
}

}  // namespace engine
