// The detailed-battle switch of the battle panel. The game plays its battles on
// the map, so pressing it keeps the option off; the options are stored when
// the switch is hidden.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"

namespace QXPackage::Vorlane {

class UIBattleDetailToggle : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIBattleDetailToggle";

    engine::Ref<engine::SceneObject> _oCheck;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateUI();
    void OnButtonToggle();

    template <class V>
    void Fields(V& v) {
        v("_oCheck", _oCheck);
    }
};

}  // namespace QXPackage::Vorlane
