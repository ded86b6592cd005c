// One named, typed variable of a running state machine. Assignments convert the
// value to the variable's type, so a variable never holds a value of another type.
#pragma once

#include <string>

#include "engine/fsm/FsmType.h"

namespace engine {

class FsmVariable {
public:
    FsmVariable(std::string name, FsmType type, const Variant& value)
        : _name(std::move(name)), _type(std::move(type)), _value(_type.Coerce(value)) {}

    const std::string& name() const { return _name; }
    const FsmType& type() const { return _type; }

    const Variant& value() const { return _value; }
    void SetValue(const Variant& value) { _value = _type.Coerce(value); }

    int32_t GetInt() const { return int32_t(_value.AsInt()); }
    void SetInt(int32_t v) { SetValue(Variant("System.Int32", int64_t(v))); }
    float GetFloat() const { return float(_value.AsDouble()); }
    void SetFloat(float v) { SetValue(Variant("System.Single", double(v))); }
    bool GetBool() const { return _value.AsBool(); }
    void SetBool(bool v) { SetValue(Variant("System.Boolean", v)); }
    std::string GetString() const { return _value.AsString(); }
    void SetString(const std::string& v) { SetValue(Variant("System.String", v)); }
    Object* GetObject() const { return _value.AsObject(); }
    void SetObject(Object* v) { SetValue(Variant("", Ref<Object>(v))); }

private:
    std::string _name;
    FsmType _type;
    Variant _value;
};

}  // namespace engine
