// Binds the parameter holders of an action to the variables of a machine,
// walking the action's Fields (lists of holders included). Problems are reported
// through the load context, at the field they concern.
#pragma once

#include <string>
#include <string_view>

#include "engine/fsm/FsmVariables.h"
#include "engine/reflect/JsonFields.h"

namespace engine {

template <class T>
concept FsmBindable = requires(T& t, const FsmVariables& vars, std::string& error) {
    t.Bind(vars, error);
};

class FsmBinder {
public:
    FsmBinder(const FsmVariables& vars, LoadContext& ctx) : _vars(vars), _ctx(ctx) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        _ctx.Push(name);
        Visit(field);
        _ctx.Pop();
    }

    template <class T>
    void Visit(T& field) {
        using U = std::remove_cvref_t<T>;
        if constexpr (FsmBindable<U>) {
            std::string error;
            if (!field.Bind(_vars, error)) _ctx.Error(error);
        } else if constexpr (IsVector<U>::value) {
            for (size_t i = 0; i < field.size(); ++i) {
                _ctx.Push(i);
                Visit(field[i]);
                _ctx.Pop();
            }
        }
    }

private:
    const FsmVariables& _vars;
    LoadContext& _ctx;
};

}  // namespace engine
