// A typed action parameter: a literal set in the graph or a variable of the
// machine ({"var": "name"}). FsmInt, FsmFloat, FsmBool and FsmString are its forms.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "engine/fsm/FsmBinding.h"
#include "engine/reflect/JsonFields.h"

namespace engine {

// The one type behind each kind of literal-or-variable parameter: value() and SetValue() use the
// bound variable when there is one and _literal otherwise, so action code need not tell the two
// apart. Type() sends every T other than int32_t, float and bool to String, so a new instantiation
// needs its own branch there.
template <class T>
class FsmHolder : public FsmBinding {
public:
    FsmHolder() = default;
    FsmHolder(T literal) : _literal(std::move(literal)) {}

    static FsmType Type() {
        if constexpr (std::is_same_v<T, int32_t>)
            return FsmType(FsmVarType::Int);
        else if constexpr (std::is_same_v<T, float>)
            return FsmType(FsmVarType::Float);
        else if constexpr (std::is_same_v<T, bool>)
            return FsmType(FsmVarType::Bool);
        else
            return FsmType(FsmVarType::String);
    }

    T value() const { return variable() ? variable()->value().template Get<T>() : _literal; }
    void SetValue(const T& v) {
        if (variable())
            variable()->SetValue(Variant::From<T>(v));
        else
            _literal = v;
    }

    // When ReadVar returns true the literal is not parsed and keeps its default.
    void ReadJson(const nlohmann::json& j, LoadContext& ctx) {
        if (ReadVar(j, ctx)) return;
        FromJson(j, _literal, ctx);
    }
    // The predicate demands an equal type, so an int holder does not match a float variable.
    bool Bind(const FsmVariables& vars, std::string& error) {
        return BindTo(vars, error, [](const FsmType& t) { return t == Type(); });
    }

private:
    T _literal{};
};

using FsmInt = FsmHolder<int32_t>;
using FsmFloat = FsmHolder<float>;
using FsmBool = FsmHolder<bool>;
using FsmString = FsmHolder<std::string>;

}  // namespace engine
