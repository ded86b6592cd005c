// The event of a UI control (a button's click, a toggle's change): designer
// calls stored with the template (a component and a registered public method,
// given the event's value when the method takes it, else the string argument,
// else nothing), then the listeners added by code, in the order added. A copy
// keeps the designer calls only, since code listeners belong to the original.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

struct PersistentCall {
    Ref<Component> target;
    std::string method;
    std::string argument;  // passed to a method that takes one string

    template <class V>
    void Fields(V& v) {
        v("target", target);
        v("method", method);
        v("argument", argument);
    }
};

// Values a designer call can be given: numbers, flags, enums and strings.
template <class T>
concept BoxableArgument = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

template <class... A>
class UiEvent {
public:
    std::vector<PersistentCall> calls;

    UiEvent() = default;
    UiEvent(const UiEvent& other) : calls(other.calls) {}
    UiEvent& operator=(const UiEvent& other) {
        calls = other.calls;
        _listeners.clear();
        return *this;
    }

    int AddListener(std::function<void(A...)> fn) {
        int id = _next++;
        _listeners[id] = std::move(fn);
        return id;
    }
    void RemoveListener(int id) { _listeners.erase(id); }
    void RemoveAllListeners() { _listeners.clear(); }
    int listenerCount() const { return int(_listeners.size()); }

    void Invoke(A... args) {
        for (auto& call : std::vector<PersistentCall>(calls)) CallPersistent(call, args...);
        auto listeners = _listeners;
        for (auto& [id, fn] : listeners)
            if (fn) fn(args...);
    }

    template <class V>
    void Fields(V& v) {
        v("calls", calls);
    }

private:
    static void CallPersistent(const PersistentCall& call, A... args) {
        Component* target = call.target.get();
        if (!target || call.method.empty()) return;
        const TypeInfo* type = target->typeInfo();
        if (!type) return;
        std::vector<Variant> boxed;
        const MethodInfo* m = nullptr;
        if constexpr (sizeof...(A) == 1 && (BoxableArgument<std::remove_cvref_t<A>> && ...)) {
            m = type->FindMethod(call.method, {TypeNameOf<A>()...});
            if (m) boxed = {Variant::From(args)...};
        }
        if (!m && !call.argument.empty()) {
            m = type->FindMethod(call.method, {"System.String"});
            if (m) boxed = {Variant::From(call.argument)};
        }
        if (!m) m = type->FindMethod(call.method, {});
        if (!m) {
            Log::Warningf("UI event: {} has no method '{}'", type->name(), call.method);
            return;
        }
        m->Invoke(target, boxed);
    }

    std::map<int, std::function<void(A...)>> _listeners;
    int _next = 1;
};

}  // namespace engine
