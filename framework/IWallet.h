// The store of the wallet's balances: coins, gems and mileage, each an observable
// value so that the wallet displays follow it. The saved progress provides it.
#pragma once

#include "framework/ObservableDouble.h"

namespace QXPackage {

class IWallet {
public:
    virtual ~IWallet() = default;
    // Coins (CostType::Point).
    virtual ObservableDouble& Point() = 0;
    // Gems (CostType::CashPoint).
    virtual ObservableDouble& CashPoint() = 0;
    virtual ObservableDouble& Mileage() = 0;
};

}  // namespace QXPackage
