/*
 * Owns each variable through a unique_ptr, so growth of the vector moves the pointers and not the
 * variables; lookup is a linear scan by exact name.
 */
#include "engine/fsm/FsmVariables.h"

namespace engine {

FsmVariable* FsmVariables::Add(const std::string& name, const FsmType& type, const Variant& value) {
    if (Find(name)) return nullptr;
    _vars.push_back(std::make_unique<FsmVariable>(name, type, value));
    return _vars.back().get();
}

FsmVariable* FsmVariables::Find(const std::string& name) const {
    for (auto& v : _vars)
        if (v->name() == name) return v.get();
    return nullptr;
}

// A missing name and a wrong kind both give null.
FsmVariable* FsmVariables::Find(const std::string& name, FsmVarType kind) const {
    FsmVariable* v = Find(name);
    return v && v->type().kind == kind ? v : nullptr;
}

}  // namespace engine
