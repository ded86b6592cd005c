// Shows a ship template's thruster effects by level: none, the first, or both.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

class ThrusterControl : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "ThrusterControl";
    std::vector<engine::Ref<engine::SceneObject>> select;  // two thruster effects

    // 0 hides both, 1 shows the first only, 2 shows both; other levels change nothing.
    void SelectThruster(int lev);

    template <class V>
    void Fields(V& v) {
        v("select", select);
    }
};
