/*
 * Lets the player pick a design of the type in _AssignShipType and assign or buy it. The list owns
 * the selection; UpdateUI reads it from there to set the stats, the price and the action area, and
 * both button handlers read and check it again before acting. Assigning saves the user data and
 * goes back, while buying takes the payment first, then records the ship and redraws in place.
 */
#include "game/screens/frontend/MenuShipTypeAssign.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "framework/CompositeFormat.h"
#include "framework/FsmEntity.h"
#include "framework/Localization.h"
#include "game/data/EnumText.h"
#include "game/data/GameCoreState.h"
#include "game/data/ShipModel.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/GameServiceManager.h"
#include "game/screens/frontend/MeunOwnedShipShowcase.h"
#include "game/screens/frontend/ShopPurchase.h"
#include "game/screens/frontend/UIShipDetailInfo.h"
#include "game/screens/frontend/UIShipTypeAssignableList.h"
#include "game/units/DragSpin.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuShipTypeAssign) {
    type.BaseType<Menu>();
    type.Method("OnButtonSelect", &MenuShipTypeAssign::OnButtonSelect);
    type.Method("OnButtonPurchaseShip", &MenuShipTypeAssign::OnButtonPurchaseShip);
    type.Method("OnBackEvent", &MenuShipTypeAssign::OnBackEvent);
}

// UpdateUI and OnButtonPurchaseShip share this test, so the buy button and the purchase itself
// agree on what is sold.
bool MenuShipTypeAssign::IsSellable(const Cost& cost) {
    return ShopPurchase::Sells(cost);
}

void MenuShipTypeAssign::OnEnable() {
    if (_effPurchase) _effPurchase->SetActive(false);
    // A camera move left over from an earlier selection is stopped before its pointer is dropped.
    if (_tween) _tween->Kill();
    _tween.reset();
    if (_list) {
        // The list is built on the first enable and only refreshed on later ones. OnBackEvent
        // clears the flag, so the next visit builds it again for the type set by then.
        if (!_isInited) {
            _isInited = true;
            _list->Init(_AssignShipType, [this](const std::string& id) { CallbackShipSelected(id); });
        } else {
            _list->UpdateUI();
        }
    }
    UpdateUI();
}

void MenuShipTypeAssign::UpdateUI() {
    if (!_list) return;
    std::string id = _list->_selectedShipID();
    if (id.empty()) {
        engine::Log::Warningf("type assignment: no design of type {}", EnumText(_AssignShipType));
        // -1 is none of the four action states; it stands for a list with no selected design.
        _btnState.Select(-1);
        return;
    }
    if (_uiInfo) _uiInfo->Init(id);
    auto user = UserData::Instance;
    if (user && user->IsPurchasedShip(id)) {
        // An owned design returns here, before the price is looked up, so _tCost is left
        // untouched.
        _btnState.Select(user->IsEquippedShip(id) ? kAssigned : kAssign);
        return;
    }
    auto row = ShipModel::GetShip(id);
    // A design without a row gets the price NotAvailable, which is not among the kinds that are
    // sold.
    Cost price = row ? row->_purchaseCost : Cost::NotAvailable;
    if (_tCost) _tCost->SetText(price.ToString(false, true));
    _btnState.Select(IsSellable(price) ? kBuy : kNotForSale);
}

void MenuShipTypeAssign::CallbackShipSelected(const std::string& shipId) {
    engine::Log::Info("ship selected " + shipId);
    UpdateUI();
    // The previous tween is handed in and the returned one replaces it, so OnEnable has the latest
    // one to stop.
    _tween = PullBackCamera(_aCamDist.get(), _tween, _camDistAnim, _camDistAnimDur, _camDistAnimEase);
}

void MenuShipTypeAssign::OnButtonSelect() {
    if (!_list || !UserData::Instance) return;
    std::string id = _list->_selectedShipID();
    // Only an owned design can be assigned; for any other, nothing is played, changed or saved.
    if (!UserData::Instance->IsPurchasedShip(id)) return;
    Audio::PlayOneShot("complete");
    UserData::Instance->EquippedSpaceship(id);
    if (auto core = GameCoreState::Instance()) core->_isUserDataChanged = true;
    // The save is requested before BACK is sent, while this menu still has control.
    GameCoreState::SaveUserData();
    OnBackEvent();
}

void MenuShipTypeAssign::OnButtonPurchaseShip() {
    auto user = UserData::Instance;
    if (!_list || !user) return;
    std::string id = _list->_selectedShipID();
    // The ownership test keeps a second press from paying again for the same design.
    if (id.empty() || user->IsPurchasedShip(id)) return;
    auto row = ShipModel::GetShip(id);
    if (!row) {
        engine::Log::Warningf("type assignment: no ship row '{}'", id);
        return;
    }
    Cost price = row->_purchaseCost;
    if (!IsSellable(price)) {
        engine::Log::Warningf("type assignment: '{}' is not sold for a price of kind {}", id,
                              int(price._type));
        return;
    }
    // Everything below counts on the price being paid; a refused payment leaves the design
    // unowned.
    if (!ShopPurchase::Pay(price)) return;
    PurchaseEffect();
    GameServiceManager::LogEvent("product_" + id);
    user->BuyShip(id);
    // Comes after BuyShip, because UpdateUI asks IsPurchasedShip whether to leave the buy state.
    UpdateUI();
    if (auto core = GameCoreState::Instance()) core->_isUserDataChanged = true;
}

void MenuShipTypeAssign::PurchaseEffect() {
    std::string id = _list ? _list->_selectedShipID() : std::string();
    auto row = ShipModel::GetShip(id);
    // The celebration needs the row for both its icon and the name placed in the localized text.
    if (!row) return;
    ShopPurchase::Celebrate(row->Icon(),
                            CompositeFormat::Apply(Localization::Get("devShip"), {row->GetName()}),
                            _effPurchase.get());
}

void MenuShipTypeAssign::OnBackEvent() {
    _isInited = false;
    FsmEntity::SendEvent("BACK");
}

}  // namespace QXPackage::Vorlane
