// Base of every state action. A graph names an action by its registered full
// name and sets its parameters through the action's Fields visitor. The machine
// calls OnEnter when the action's state is entered, OnUpdate once per frame while
// the action is not finished, and OnExit when the state is left; the state takes
// its "FINISHED" transition once all its actions have finished.
//
// A new action is registered by its full name, in its .cpp file:
//   ENGINE_REFLECT(MyAction) { engine::RegisterFsmAction(type); }
// (RegisterFsmAction<BaseAction>(type) for an action derived from another one).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/fsm/FsmBinder.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

class Fsm;
class FsmState;
class SceneObject;

class FsmAction : public Object {
public:
    static constexpr std::string_view ClassName = "engine.FsmAction";
    ~FsmAction() override = default;

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    // The text an authoring check shows for this action; empty when it is sound.
    virtual std::string ErrorCheck() { return {}; }

    void Finish() { _finished = true; }
    bool finished() const { return _finished; }

    // The machine that runs this action (null for an action on its own).
    Fsm* fsm() const { return _fsm; }
    FsmState* state() const { return _state; }
    SceneObject* owner() const;
    // Sends an event to the action's own machine.
    void SendEvent(const std::string& eventName);

    // When set, an action that works once does so when its state is left instead
    // of when it is entered. Actions that honour it list it in their own Fields.
    bool actInExitState = false;

    template <class V>
    void Fields(V&) {}

private:
    friend class Fsm;
    Fsm* _fsm = nullptr;
    FsmState* _state = nullptr;
    bool _finished = false;
    bool _entered = false;  // OnEnter ran in the current visit of its state
};

using FsmBindFields = std::function<void(FsmAction&, FsmBinder&)>;
namespace detail {
void AddFsmActionBinder(const std::string& typeName, FsmBindFields bind);
}
// How the holders of a registered action type are bound; null for a type that
// was not registered as an action.
const FsmBindFields* FindFsmActionBinder(const std::string& typeName);

template <class Base = FsmAction, class T>
void RegisterFsmAction(TypeBuilder<T>& type) {
    static_assert(std::is_base_of_v<FsmAction, T> && std::is_base_of_v<Base, T>);
    type.template BaseType<Base>();
    detail::AddFsmActionBinder(std::string(T::ClassName),
                               [](FsmAction& a, FsmBinder& b) { static_cast<T&>(a).Fields(b); });
}

}  // namespace engine
