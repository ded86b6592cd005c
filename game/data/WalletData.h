// The saved balances of the player: coins, gems and mileage, each observable
// so that the wallet displays follow it.
#pragma once

#include <string_view>

#include "framework/ObservableDouble.h"

namespace QXPackage::Vorlane {

class WalletData {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.WalletData";

    ObservableDouble _coin;
    ObservableDouble _gem;
    ObservableDouble _mileage;

    template <class V>
    void Fields(V& v) {
        v("_coin", _coin);
        v("_gem", _gem);
        v("_mileage", _mileage);
    }
};

}  // namespace QXPackage::Vorlane
