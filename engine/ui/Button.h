// A clickable UI element: its click listeners run when the pointer clicks it
// while it is active, enabled and interactable. The UI event system calls
// OnPointerClick; subclasses may replace that handling. Listeners added at run
// time are not copied with the component.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class ClickEvent {
public:
    ClickEvent() = default;
    ClickEvent(const ClickEvent&) {}
    ClickEvent& operator=(const ClickEvent&) { return *this; }

    // Returns an id for RemoveListener.
    int AddListener(std::function<void()> fn) {
        _listeners.push_back({++_nextId, std::move(fn)});
        return _nextId;
    }
    void RemoveListener(int id) {
        std::erase_if(_listeners, [id](const auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    int listenerCount() const { return int(_listeners.size()); }
    // Calls the listeners present when it starts, in the order they were added.
    void Invoke() const {
        auto listeners = _listeners;
        for (auto& l : listeners) l.second();
    }

private:
    std::vector<std::pair<int, std::function<void()>>> _listeners;
    int _nextId = 0;
};

class Button : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.Button";
    bool interactable = true;
    ClickEvent onClick;

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    virtual void OnPointerClick() {
        if (IsInteractable()) onClick.Invoke();
    }

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
    }
};

}  // namespace engine
