/*
 * Shows the coin balance, set directly on enable and animated on later changes.
 */
#include "game/screens/frontend/UIWalletCoin.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIWalletCoin) {}

void UIWalletCoin::OnEnable() {
    auto user = UserData::Instance;
    _wallet = user ? user->_wallet : nullptr;
    if (!_wallet) return;
    _tValue.SetNumber(_wallet->_coin.Value());
    _wallet->_coin += {this, &UIWalletCoin::OnChange};
}

void UIWalletCoin::OnDisable() {
    // Uses the wallet kept from OnEnable, so the handler leaves the object it was added to even if
    // the user's wallet has since been replaced.
    if (_wallet) _wallet->_coin -= {this, &UIWalletCoin::OnChange};
    _wallet.reset();
}

void UIWalletCoin::OnChange(double value) {
    _tValue.SetNumberAnimated(value);
}

}  // namespace QXPackage::Vorlane
