// The variables of one running state machine, in declaration order, found by
// name. Their addresses stay fixed for the machine's life, so that the holders of
// its actions can point at them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/fsm/FsmVariable.h"

namespace engine {

class FsmVariables {
public:
    FsmVariables() = default;
    FsmVariables(const FsmVariables&) = delete;
    FsmVariables& operator=(const FsmVariables&) = delete;

    // Adds a variable; a second variable of the same name is refused (null).
    FsmVariable* Add(const std::string& name, const FsmType& type, const Variant& value = {});
    FsmVariable* Find(const std::string& name) const;
    // The variable of that name when it is of that kind.
    FsmVariable* Find(const std::string& name, FsmVarType kind) const;
    FsmVariable* FindInt(const std::string& name) const { return Find(name, FsmVarType::Int); }
    FsmVariable* FindString(const std::string& name) const { return Find(name, FsmVarType::String); }
    FsmVariable* FindObject(const std::string& name) const { return Find(name, FsmVarType::Object); }

    const std::vector<std::unique_ptr<FsmVariable>>& all() const { return _vars; }
    void Clear() { _vars.clear(); }

private:
    std::vector<std::unique_ptr<FsmVariable>> _vars;
};

}  // namespace engine
