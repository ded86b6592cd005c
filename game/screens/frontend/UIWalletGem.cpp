/*
 * Subscribes to the wallet's gem value while enabled and animates the number on change.
 */
#include "game/screens/frontend/UIWalletGem.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIWalletGem) {}

void UIWalletGem::OnEnable() {
    auto user = UserData::Instance;
    _wallet = user ? user->_wallet : nullptr;
    if (!_wallet) return;
    _tValue.SetNumber(_wallet->_gem.Value());
    _wallet->_gem += {this, &UIWalletGem::OnChange};
}

void UIWalletGem::OnDisable() {
    if (_wallet) _wallet->_gem -= {this, &UIWalletGem::OnChange};
    // Dropped so that a disabled widget doesn't keep the wallet alive; the next OnEnable fetches
    // it again.
    _wallet.reset();
}

void UIWalletGem::OnChange(double value) {
    _tValue.SetNumberAnimated(value);
}

}  // namespace QXPackage::Vorlane
