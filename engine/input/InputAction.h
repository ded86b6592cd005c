// One action of the action-based input: a name and the keys bound to it
// ("Escape", "<Keyboard>/escape"). While enabled, it is performed in the input
// phase of every frame in which one of its keys went down, and calls its listeners.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputAction {
public:
    static constexpr std::string_view ClassName = "engine.InputAction";
    InputAction() = default;
    InputAction(std::string name, std::vector<std::string> bindings);
    InputAction(const InputAction& other);
    InputAction& operator=(const InputAction&) = delete;
    ~InputAction();

    const std::string& name() const { return _name; }
    const std::vector<std::string>& bindings() const { return _bindings; }
    void Enable();
    void Disable();
    bool enabled() const { return _enabled; }
    bool WasPerformedThisFrame() const;

    int AddPerformedListener(std::function<void(InputAction&)> fn);
    void RemovePerformedListener(int id);

    // Performs every enabled action whose key went down this frame.
    static void UpdateEnabled();

    template <class V>
    void Fields(V& v) {
        v("name", _name);
        v("bindings", _bindings);
    }

private:
    bool Triggered() const;
    std::string _name;
    std::vector<std::string> _bindings;
    bool _enabled = false;
    int _performedFrame = -1;
    std::map<int, std::function<void(InputAction&)>> _listeners;
    int _nextListener = 1;
};

}  // namespace engine
