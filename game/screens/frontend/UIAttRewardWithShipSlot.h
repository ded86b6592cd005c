// An attendance day that carries a ship design: granted only to a player who
// attended every earlier day, which the slot shows as unbroken (0) or broken (1).
#pragma once

#include <string_view>

#include "game/screens/frontend/UIAttRewardSlot.h"

namespace QXPackage::Vorlane {

class UIAttRewardWithShipSlot : public UIAttRewardSlot {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIAttRewardWithShipSlot";

    TabSelectValue _serialAttState;

    void UpdateUI() override;
    void OnButtonDetailShip();

    template <class V>
    void Fields(V& v) {
        UIAttRewardSlot::Fields(v);
        v("_serialAttState", _serialAttState);
    }
};

}  // namespace QXPackage::Vorlane
