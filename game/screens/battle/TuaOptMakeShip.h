// A tutorial button that taps the player's flagship, then lets the tutorial go on.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "framework/ui/MenuOptTutoAction.h"

namespace QXPackage::Vorlane {

class TuaOptMakeShip : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TuaOptMakeShip";

    engine::Ref<MenuOptTutoAction> _tuto;

    void OnButtonSelectWarden();

    template <class V>
    void Fields(V& v) {
        v("_tuto", _tuto);
    }
};

}  // namespace QXPackage::Vorlane
