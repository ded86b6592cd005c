// A named group of input actions ("UI" holds "Cancel"), enabled together.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace engine {

// Looks actions up by name and switches them on or off as a group; Fields passes the name and the
// list to a visitor, which also reaches the actions.
class InputActionMap {
public:
    static constexpr std::string_view ClassName = "engine.InputActionMap";
    std::string name;
    std::vector<std::shared_ptr<InputAction>> actions;

    // Case matters. The first match in list order wins; no match gives null.
    std::shared_ptr<InputAction> FindAction(std::string_view actionName) const {
        for (auto& a : actions)
            if (a && a->name() == actionName) return a;
        return nullptr;
    }
    void Enable() {
        for (auto& a : actions)
            if (a) a->Enable();
    }
    void Disable() {
        for (auto& a : actions)
            if (a) a->Disable();
    }

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("actions", actions);
    }
};

}  // namespace engine
