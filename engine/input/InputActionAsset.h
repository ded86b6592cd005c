// The designer's input actions: named maps of named actions, loaded from
// resources/ like any asset. Default() gives the map "UI" with the action
// "Cancel" bound to Escape, for screens that have no asset of their own.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "engine/resources/Asset.h"

namespace engine {

class InputActionAsset : public Asset {
public:
    static constexpr std::string_view ClassName = "engine.InputActionAsset";
    std::vector<std::shared_ptr<InputActionMap>> maps;

    std::shared_ptr<InputActionMap> FindActionMap(std::string_view name) const;
    // "Map/Action", or an action name searched in every map.
    std::shared_ptr<InputAction> FindAction(std::string_view path) const;
    void Enable();
    void Disable();

    static std::shared_ptr<InputActionAsset> Default();

    template <class V>
    void Fields(V& v) {
        v("maps", maps);
    }
};

}  // namespace engine
