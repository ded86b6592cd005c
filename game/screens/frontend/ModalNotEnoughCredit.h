// The game's not-enough-currency dialog, opened by the wallet. Declared here
// with the calls the wallet and the shop make; the dialog itself comes with the
// shop screens.
#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "framework/CostType.h"

namespace QXPackage::Vorlane {

class ModalNotEnoughCredit : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.ModalNotEnoughCredit";

    // The currency that is short.
    CostType _costType = CostType::None;

    void Init(CostType costType) { _costType = costType; }
    // Take the player to the shop's gem (cash and mileage) or coin page.
    void MoveToCashPointShop() {}
    void MoveToMileagePointShop() {}
    void MoveToPointShop() {}
};

}  // namespace QXPackage::Vorlane
