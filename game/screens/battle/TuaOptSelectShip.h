// A tutorial button that selects a team's first unit, then lets the tutorial go on; nothing happens while the
// team has no units.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/ui/MenuOptTutoAction.h"

namespace QXPackage::Vorlane {

class TuaOptSelectShip : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TuaOptSelectShip";

    engine::Ref<MenuOptTutoAction> _tuto;
    int _teamId = 0;
    void OnButtonSelect();

    template <class V>
    void Fields(V& v) {
        v("_tuto", _tuto);
        v("_teamId", _teamId);
    }
};

}  // namespace QXPackage::Vorlane
