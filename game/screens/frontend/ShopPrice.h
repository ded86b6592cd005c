// The kinds of price the game sells designs and modules for: coins, gems,
// mileage or free. A price of any other kind (not available, an ad, real money)
// shows no buy button and buys nothing.
#pragma once

#include "framework/Cost.h"

namespace QXPackage::Vorlane::ShopPrice {

inline bool Sells(const Cost& price) {
    switch (price._type) {
        case CostType::Free:
        case CostType::Point:
        case CostType::CashPoint:
        case CostType::Mileage:
            return true;
        default:
            return false;
    }
}

}  // namespace QXPackage::Vorlane::ShopPrice
