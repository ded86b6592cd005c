/*
 * Holds a parameter whose type comes from the data. Once bound, the type, the value and
 * assignments all go to the variable; otherwise they use _type and _value, and SetValue() coerces
 * to _type. Bind() checks the variable against the type noted by ReadJson().
 */
#include "engine/fsm/FsmVar.h"

#include <nlohmann/json.hpp>

#include "engine/fsm/FsmObject.h"
#include "engine/reflect/LoadContext.h"

namespace engine {

FsmType FsmVar::type() const {
    return variable() ? variable()->type() : _type;
}

Variant FsmVar::value() const {
    if (variable()) return variable()->value();
    // The lookup runs only while no object is held, and a miss is tried again on the next read.
    if (_type.kind == FsmVarType::Object && !_value.AsObject() && !_findPath.empty())
        _value = _type.Coerce(Variant("", Ref<Object>(FindObjectByPath(_findPath))));
    return _value;
}

void FsmVar::SetValue(const Variant& value) {
    if (variable()) {
        variable()->SetValue(value);
    } else {
        _value = _type.Coerce(value);
        // Drops the path so that an assigned null stays null.
        _findPath.clear();
    }
}

void FsmVar::ReadJson(const nlohmann::json& j, LoadContext& ctx) {
    _type = FsmType();
    _value = Variant();
    if (j.is_null()) return;
    if (!j.is_object()) {
        ctx.Error("expected null, {\"var\": name} or {\"type\": ..., \"value\": ...}");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "var" && it.key() != "type" && it.key() != "value" && it.key() != "objectType" &&
            it.key() != "enumType" && it.key() != "elementType" && it.key() != "find") {
            ctx.Push(it.key());
            ctx.Error("unknown key '" + it.key() + "'");
            ctx.Pop();
        }
    // Remembered for Bind(): a type written beside "var" must equal the variable's, and without
    // one any variable fits. The type is read before ReadVar because that may return early, and
    // because the literal below is parsed by it.
    _typeGiven = j.contains("type");
    if (_typeGiven && !FsmType::Read(j, _type, ctx)) return;
    if (ReadVar(j, ctx)) return;
    if (!_typeGiven) {
        ctx.Error("a value needs its \"type\"");
        return;
    }
    // Set first so that a missing "value" still leaves a value of the declared type.
    _value = _type.DefaultValue();
    if (j.contains("find")) {
        ctx.Push("find");
        if (_type.kind != FsmVarType::Object)
            ctx.Error("only an object is found by path");
        else if (!j["find"].is_string() || j["find"].get<std::string>().empty())
            ctx.Error("expected an object path");
        else
            _findPath = j["find"].get<std::string>();
        ctx.Pop();
    }
    if (j.contains("value")) {
        ctx.Push("value");
        _value = _type.ReadValue(j["value"], ctx);
        ctx.Pop();
    }
}

bool FsmVar::Bind(const FsmVariables& vars, std::string& error) {
    return BindTo(vars, error, [this](const FsmType& t) { return !_typeGiven || t == _type; });
}

}  // namespace engine
