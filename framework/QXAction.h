// The game's event holder: a small value type with an ordered list of listeners,
// raised by the class that owns it. A listener is present at most once; adding a
// present one or removing an absent one does nothing. The list is replaced as a
// whole on every change, so a raise calls exactly the listeners present when it
// started, and a copy of a holder never sees later changes to the original.
// Exceptions from a listener are not caught: they end the raise.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace QXPackage {

// One listener: what to call and who it is. Two listeners are the same when they
// call the same function on the same object (the same function alone for a free
// function; the same callable type on the same owner for a callable).
template <class... A>
class QXListener {
public:
    // A free function.
    QXListener(void (*fn)(A...)) : _fn(fn), _target(nullptr), _kind(typeid(fn)) { Keep(fn); }

    // A method bound to an object.
    template <class C, class... P>
    requires(sizeof...(P) == sizeof...(A)) QXListener(C* object, void (C::*method)(P...))
        : _fn([object, method](A... a) { (object->*method)(std::forward<A>(a)...); }),
          _target(object),
          _kind(typeid(method)) {
        Keep(method);
    }
    template <class C, class... P>
    requires(sizeof...(P) == sizeof...(A)) QXListener(const C* object, void (C::*method)(P...) const)
        : _fn([object, method](A... a) { (object->*method)(std::forward<A>(a)...); }),
          _target(object),
          _kind(typeid(method)) {
        Keep(method);
    }

    // A callable (typically a lambda) that belongs to an object.
    template <class C, class F>
    requires(std::is_invocable_v<F&, A...> && !std::is_member_function_pointer_v<F>)
        QXListener(C* owner, F callable)
        : _fn(std::move(callable)), _target(static_cast<const void*>(owner)), _kind(typeid(F)) {}

    bool operator==(const QXListener& o) const {
        return _target == o._target && _kind == o._kind && _key == o._key;
    }

    void operator()(A... a) const { _fn(std::forward<A>(a)...); }

private:
    template <class K>
    void Keep(const K& key) {
        static_assert(sizeof(K) <= sizeof(_key), "function key too large");
        std::memcpy(_key.data(), &key, sizeof(K));
    }

    std::function<void(A...)> _fn;
    const void* _target;
    std::type_index _kind;
    std::array<unsigned char, 2 * sizeof(void*)> _key{};
};

template <class... A>
class QXAction {
public:
    using Listener = QXListener<A...>;

    // Appends the listener unless it is already present.
    QXAction& operator+=(const Listener& listener) {
        if (_onAction) {
            for (auto& l : *_onAction)
                if (l == listener) return *this;
        }
        auto next = std::make_shared<std::vector<Listener>>();
        if (_onAction) {
            next->reserve(_onAction->size() + 1);
            *next = *_onAction;
        }
        next->push_back(listener);
        _onAction = std::move(next);
        return *this;
    }

    // Takes the listener out when present; the others keep their order.
    QXAction& operator-=(const Listener& listener) {
        if (!_onAction || _onAction->empty()) return *this;
        for (size_t i = _onAction->size(); i-- > 0;) {
            if (!((*_onAction)[i] == listener)) continue;
            auto next = std::make_shared<std::vector<Listener>>(*_onAction);
            next->erase(next->begin() + std::ptrdiff_t(i));
            _onAction = std::move(next);
            break;
        }
        return *this;
    }

    void RemoveAllListener() { _onAction.reset(); }

    // Calls the listeners present now, in order, each with the same arguments.
    void Raise(const std::remove_cvref_t<A>&... args) const {
        auto list = _onAction;
        if (!list) return;
        for (auto& l : *list) l(args...);
    }

    int ListnerCount() const requires(sizeof...(A) == 1) { return _onAction ? int(_onAction->size()) : 0; }

private:
    // Never saved. Shared between copies until one of them changes, which then
    // stores a list of its own.
    std::shared_ptr<const std::vector<Listener>> _onAction;
};

}  // namespace QXPackage
