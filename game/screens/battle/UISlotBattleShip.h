// One ship of a side in the detailed battle panel: its type icon on the team
// colour, a hit-point gauge and the hit points as text.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace QXPackage::Vorlane {

class UISlotBattleShip : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UISlotBattleShip";

    engine::Ref<engine::Image> _shipIcon;
    engine::Ref<engine::Image> _shipRedIcon;
    engine::Ref<engine::Image> _shipGuage;
    engine::Ref<engine::Text> _shipHP;
    engine::Ref<engine::Image> _iconBg;
    engine::Ref<engine::Image> _iconType;
    engine::Ref<engine::Image> _iconTypeBg;

    // "{hp}<size=80%>/{max}</size>" with the hit points floored at 0.
    static std::string HpText(int32_t hp, int32_t maximum);

    template <class V>
    void Fields(V& v) {
        v("_shipIcon", _shipIcon);
        v("_shipRedIcon", _shipRedIcon);
        v("_shipGuage", _shipGuage);
        v("_shipHP", _shipHP);
        v("_iconBg", _iconBg);
        v("_iconType", _iconType);
        v("_iconTypeBg", _iconTypeBg);
    }
};

}  // namespace QXPackage::Vorlane
