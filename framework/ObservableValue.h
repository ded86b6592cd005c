// The shared shape of the observable values: a saved value and a listener list
// told of every assignment. Only `_value` is saved; the list is not. A listener
// that is added is called once at once with the current value.
#pragma once

#include <utility>

#include "framework/QXAction.h"

namespace QXPackage {

// Derived supplies `static bool EventsBlocked()`; it names the concrete type.
template <class Derived, class T>
class ObservableValue {
public:
    using Listener = QXListener<T>;

    ObservableValue() = default;
    explicit ObservableValue(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    // Stores the value and tells every listener, also when it did not change.
    void SetValue(T value) {
        _value = std::move(value);
        if (!Derived::EventsBlocked()) _onAction.Raise(_value);
    }

    // Appends a listener that is not present yet and calls it with the current value.
    Derived& operator+=(const Listener& listener) {
        int before = _onAction.ListnerCount();
        _onAction += listener;
        if (_onAction.ListnerCount() != before && !Derived::EventsBlocked()) listener(_value);
        return static_cast<Derived&>(*this);
    }
    Derived& operator-=(const Listener& listener) {
        _onAction -= listener;
        return static_cast<Derived&>(*this);
    }
    void RemoveAllListener() { _onAction.RemoveAllListener(); }
    // Calls every listener with the current value (never blocked).
    void Raise() const { _onAction.Raise(_value); }
    int ListnerCount() const { return _onAction.ListnerCount(); }

    template <class V>
    void Fields(V& v) {
        v("_value", _value);
    }

    static bool EventsBlocked() { return false; }

private:
    QXAction<T> _onAction;
    T _value{};
};

}  // namespace QXPackage
