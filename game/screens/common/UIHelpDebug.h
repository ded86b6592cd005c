// A debug label: the state the current state machine is in and whether the turn
// controller is busy moving a ship, written when the label is shown.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace QXPackage::Vorlane {

class UIHelpDebug : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIHelpDebug";
    engine::Ref<engine::Text> _tDic;

    void OnEnable() override;

    template <class V>
    void Fields(V& v) {
        v("_tDic", _tDic);
    }
};

}  // namespace QXPackage::Vorlane
