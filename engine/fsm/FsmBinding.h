// The link of an action's parameter holder to a variable of its machine. In graph
// data a bound holder is written {"var": "name"}; the machine binds it when it is
// built, and a graph whose holder names a missing variable, or one of another
// kind, does not load.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "engine/fsm/FsmVariables.h"

namespace engine {

class LoadContext;

class FsmBinding {
public:
    // The bound variable's name; empty for a literal holder.
    const std::string& variableName() const { return _name; }
    bool usesVariable() const { return !_name.empty(); }
    // The variable once bound; null for literals and unbound holders.
    FsmVariable* variable() const { return _var; }
    void UseVariable(std::string name) {
        _name = std::move(name);
        _var = nullptr;
    }

    // True when j is a {"var": ...} object; reads the name (and reports a bad one).
    bool ReadVar(const nlohmann::json& j, LoadContext& ctx);
    // Binds to the named variable when it exists and accepts() says its type fits;
    // otherwise leaves the holder unbound and says why in `error`.
    template <class Accept>
    bool BindTo(const FsmVariables& vars, std::string& error, Accept accepts) {
        _var = nullptr;
        if (_name.empty()) return true;
        FsmVariable* v = vars.Find(_name);
        if (!v) {
            error = "unknown variable '" + _name + "'";
            return false;
        }
        if (!accepts(v->type())) {
            error = "variable '" + _name + "' is " + v->type().Describe() + ", which does not fit here";
            return false;
        }
        _var = v;
        return true;
    }

private:
    std::string _name;
    FsmVariable* _var = nullptr;
};

}  // namespace engine
