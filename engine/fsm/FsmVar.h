// An untyped action parameter: a value of any variable type, or any variable of
// the machine. In graph data: null or {"type": "none"} for none,
// {"type": "int", "value": 3}, {"type": "array", "elementType": "int", "value": [1, 2]},
// {"type": "object", "objectType": "Full.Type", "find": "Root/Child:Full.Type"},
// or {"var": "name"} (a "type" given with it must be the variable's).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

#include "engine/fsm/FsmBinding.h"

namespace engine {

class FsmVar : public FsmBinding {
public:
    FsmVar() = default;
    explicit FsmVar(const FsmType& type, const Variant& value = {})
        : _type(type), _value(type.Coerce(value)) {}

    // The declared type: the bound variable's, else the literal's.
    FsmType type() const;
    bool isNone() const { return type().isNone(); }
    Variant value() const;
    void SetValue(const Variant& value);

    void ReadJson(const nlohmann::json& j, LoadContext& ctx);
    bool Bind(const FsmVariables& vars, std::string& error);

private:
    FsmType _type;
    bool _typeGiven = false;
    mutable Variant _value;
    std::string _findPath;
};

}  // namespace engine
