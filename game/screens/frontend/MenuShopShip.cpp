/*
 * Shows the design picked in the ship list and sells it. The selection arrives through an event of
 * MenuPurchaseShipList, subscribed only while the page is enabled; each change looks up the
 * design's row, refreshes the texts and buttons, and restarts the camera move. A purchase checks
 * ownership and price again, takes the payment, then records the ship and marks the user data as
 * changed.
 */
#include "game/screens/frontend/MenuShopShip.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "framework/CompositeFormat.h"
#include "framework/Localization.h"
#include "game/data/GameCoreState.h"
#include "game/data/Rows.h"
#include "game/data/ShipModel.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/GameServiceManager.h"
#include "game/screens/frontend/MenuPurchaseShipList.h"
#include "game/screens/frontend/ShopPurchase.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuShopShip) {
    type.BaseType<Menu>();
    type.Method("OnButtonShipPurchased", &MenuShopShip::OnButtonShipPurchased);
}

bool MenuShopShip::Sells(const Cost& price) {
    return ShopPurchase::Sells(price);
}

void MenuShopShip::OnEnable() {
    if (_tween) _tween->Kill();
    _tween.reset();
    MenuPurchaseShipList::_OnSelectedShipChange += {this, &MenuShopShip::OnPurchaseShipSelectChange};
    // Applies the selection made before this page subscribed, which the event would not repeat.
    OnPurchaseShipSelectChange(MenuPurchaseShipList::_SelectedShipId());
}

void MenuShopShip::OnDisable() {
    MenuPurchaseShipList::_OnSelectedShipChange -= {this, &MenuShopShip::OnPurchaseShipSelectChange};
    if (_tween) _tween->Kill();
    _tween.reset();
}

void MenuShopShip::OnPurchaseShipSelectChange(const std::string& shipId) {
    engine::Log::Info("ship selected " + shipId);
    // An id without a row (damaged data) shows no design and sells nothing.
    _selectedShip = shipId.empty() ? nullptr : RequireRow<ShipModel>(shipId);
    UpdateUI();
    // The running tween has to go before the position is reset, or two tweens would drive the same
    // z.
    if (_tween) _tween->Kill();
    _tween.reset();
    if (_aCamDist && _camDistAnimDur > 0) {
        _aCamDist->setLocalPosition({0, 0, _camDistAnim.min});
        _tween = engine::Tweens::LocalMoveZ(_aCamDist.get(), _camDistAnim.max, _camDistAnimDur);
        _tween->SetEase(_camDistAnimEase);
    }
}

void MenuShopShip::UpdateUI() {
    auto user = UserData::Instance;
    if (_selectedShip && _uiInfo) _uiInfo->Init(_selectedShip->id);
    if (_tDesc) _tDesc->SetText(_selectedShip ? _selectedShip->GetDesc() : std::string());
    // Owned and buyable exclude each other; a design that is neither owned nor sold here hides
    // both objects.
    bool owned = _selectedShip && user && user->IsPurchasedShip(_selectedShip->id);
    bool buyable = _selectedShip && !owned && Sells(_selectedShip->_purchaseCost);
    if (_oPurchase) _oPurchase->SetActive(buyable);
    if (_oOwned) _oOwned->SetActive(owned);
    if (buyable && _tCost) _tCost->SetText(_selectedShip->_purchaseCost.ToString(false, true));
}

void MenuShopShip::OnButtonShipPurchased() {
    auto user = UserData::Instance;
    if (!_selectedShip || !user) return;
    const std::string id = _selectedShip->id;
    std::shared_ptr<UnitData> owned;
    // A design already held ends the purchase before any payment, so pressing again does not
    // charge twice.
    if (user->CheckUnitData(id, owned)) return;
    const Cost price = _selectedShip->_purchaseCost;
    if (!Sells(price)) {
        engine::Log::Warning("shop: " + id + " is not for sale");
        return;
    }
    // Payment comes before BuyShip, so a refused payment grants nothing and shows no effect.
    if (!ShopPurchase::Pay(price)) return;
    PurchaseEffect();
    GameServiceManager::LogEvent("product_" + id);
    user->BuyShip(id);
    UpdateUI();
    // Only flags the change; this method does not save by itself.
    if (auto core = GameCoreState::Instance()) core->_isUserDataChanged = true;
}

void MenuShopShip::PurchaseEffect() {
    if (!_selectedShip) return;
    ShopPurchase::Celebrate(_selectedShip->Icon(),
                            CompositeFormat::Apply(Localization::Get("devShip"), {_selectedShip->GetName()}),
                            _effPurchase.get());
}

}  // namespace QXPackage::Vorlane
