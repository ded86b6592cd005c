#include "game/screens/frontend/MenuShopShip.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "framework/Audio.h"
#include "framework/CompositeFormat.h"
#include "framework/Localization.h"
#include "framework/TransformExtension.h"
#include "framework/Utility.h"
#include "framework/Wallet.h"
#include "game/data/GameCoreState.h"
#include "game/data/GameState.h"
#include "game/data/ShipModel.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/ToasterList.h"
#include "game/units/ShipCustomize.h"
#include "game/units/ShipOutfit.h"
#include "samples/layvex/Base.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuShopShip) {
    type.BaseType<Menu>();
    type.Method("OnButtonShipPurchased", &MenuShopShip::OnButtonShipPurchased);
    type.Method("OnButtonNextPage", &MenuShopShip::OnButtonNextPage);
    type.Method("OnButtonPrevPage", &MenuShopShip::OnButtonPrevPage);
}

bool MenuShopShip::Sells(const Cost& price) {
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

std::vector<std::string> MenuShopShip::ShipsForSale() {
    std::vector<std::string> ids;
    auto user = UserData::Instance;
    if (!user) return ids;
    for (const auto& id : user->GetPurchasableShipList()) {
        auto row = ShipModel::GetShip(id);
        if (row && Sells(row->_purchaseCost)) ids.push_back(id);
    }
    return ids;
}

void MenuShopShip::SelectShip(const std::string& shipId) {
    _SelectedShipId = shipId;
    _OnSelectedShipChange.Raise(shipId);
}

void MenuShopShip::OnEnable() {
    if (_tween) _tween->Kill();
    auto sale = ShipsForSale();
    // A design no longer for sale (or none chosen yet) gives way to the first one.
    if (std::find(sale.begin(), sale.end(), _SelectedShipId) == sale.end())
        _SelectedShipId = sale.empty() ? std::string() : sale.front();
    auto at = std::find(sale.begin(), sale.end(), _SelectedShipId);
    size_t perPage = std::max<size_t>(1, _slots.size());
    _page = at == sale.end() ? 0 : int(size_t(at - sale.begin()) / perPage);
    _OnSelectedShipChange += {this, &MenuShopShip::OnPurchaseShipSelectChange};
    GameState::_OnPurchaseShipListChange += {this, &MenuShopShip::OnPurchaseListChange};
    OnPurchaseShipSelectChange(_SelectedShipId);
}

void MenuShopShip::OnDisable() {
    _OnSelectedShipChange -= {this, &MenuShopShip::OnPurchaseShipSelectChange};
    GameState::_OnPurchaseShipListChange -= {this, &MenuShopShip::OnPurchaseListChange};
    if (_tween) _tween->Kill();
    _tween.reset();
}

void MenuShopShip::OnPurchaseShipSelectChange(const std::string& shipId) {
    engine::Log::Info("ship selected " + shipId);
    _selectedShip = shipId.empty() ? nullptr : ShipModel::GetShip(shipId);
    UpdateUI();
    ShowModel(shipId);
    if (_tween) _tween->Kill();
    _tween.reset();
    if (_aCamDist && _camDistAnimDur > 0) {
        _aCamDist->setLocalPosition({0, 0, _camDistAnim.min});
        _tween = engine::Tweens::LocalMoveZ(_aCamDist.get(), _camDistAnim.max, _camDistAnimDur);
        _tween->SetEase(_camDistAnimEase);
    }
}

void MenuShopShip::ShowModel(const std::string& shipId) {
    if (!_aShowcase) return;
    TransformExtension::Clear(_aShowcase.get());
    if (!_selectedShip) return;
    const engine::SceneObject* templ =
        _selectedShip->_showcaseTemplate.empty()
            ? nullptr
            : engine::Resources::LoadTemplate(_selectedShip->_showcaseTemplate);
    engine::SceneObject* model = TransformExtension::FillObject(_aShowcase.get(), templ, false);
    if (!model) {
        engine::Log::Warningf("shop: '{}' has no showcase template", shipId);
        return;
    }
    Utility::SetLayerToChildren(model->transform(), "UI");
    if (auto* outfit = model->GetComponent<ShipOutfit>())
        outfit->InitCustomizeData(ShipCustomize::GetShipCustomize(shipId));
    glm::vec3 c = Quenby::Layvex::Base::GetCenterPosition(
        model->transform(), Quenby::Layvex::OrientType::Bound, Quenby::Layvex::SpaceType::Local);
    model->transform()->setLocalPosition(-c);
}

void MenuShopShip::OnPurchaseListChange() {
    UpdateSlots();
}

void MenuShopShip::UpdateUI() {
    UpdateSlots();
    auto user = UserData::Instance;
    if (_selectedShip && _uiInfo) {
        // The panel shows the design's table row: icon, name and the stats of level 0.
        if (_uiInfo->_icon) {
            _uiInfo->_icon->sprite = _selectedShip->Icon();
            _uiInfo->_icon->sceneObject()->SetActive(bool(_uiInfo->_icon->sprite));
        }
        if (_uiInfo->_tName) _uiInfo->_tName->SetText(_selectedShip->GetName());
        if (_uiInfo->_tStat) {
            _uiInfo->_tStat->SetText(CompositeFormat::Apply(
                "<sprite name=atk>{0} {1}  <sprite name=def>{2} {3}  <sprite name=mov>{4} {5}  "
                "<sprite name=range>{6} {7}",
                {Localization::Get("atk"), std::to_string(_selectedShip->_pow), Localization::Get("def"),
                 std::to_string(_selectedShip->_def), Localization::Get("move"),
                 std::to_string(_selectedShip->_move), Localization::Get("range"),
                 std::to_string(_selectedShip->_range)}));
        }
    }
    if (_tDesc) _tDesc->SetText(_selectedShip ? _selectedShip->GetDesc() : std::string());
    bool owned = _selectedShip && user && user->IsPurchasedShip(_selectedShip->id);
    bool buyable = _selectedShip && !owned && Sells(_selectedShip->_purchaseCost);
    if (_oPurchase) _oPurchase->SetActive(buyable);
    if (_oOwned) _oOwned->SetActive(owned);
    if (buyable && _tCost) _tCost->SetText(_selectedShip->_purchaseCost.ToString(false, true));
}

void MenuShopShip::UpdateSlots() {
    if (_slots.empty()) return;
    auto sale = ShipsForSale();
    int pages = std::max(1, int((sale.size() + _slots.size() - 1) / _slots.size()));
    _page = std::clamp(_page, 0, pages - 1);
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (!_slots[i]) continue;
        size_t k = size_t(_page) * _slots.size() + i;
        std::string id = k < sale.size() ? sale[k] : std::string();
        _slots[i]->Init(id, !id.empty() && id == _SelectedShipId);
    }
    if (_tPage) _tPage->SetText(std::to_string(_page + 1) + " / " + std::to_string(pages));
}

void MenuShopShip::TurnPage(int delta) {
    if (_slots.empty()) return;
    auto sale = ShipsForSale();
    int pages = std::max(1, int((sale.size() + _slots.size() - 1) / _slots.size()));
    _page = ((_page + delta) % pages + pages) % pages;
    UpdateSlots();
}

void MenuShopShip::OnButtonShipPurchased() {
    auto user = UserData::Instance;
    if (!_selectedShip || !user) return;
    const std::string id = _selectedShip->id;
    std::shared_ptr<UnitData> owned;
    if (user->CheckUnitData(id, owned)) return;
    const Cost price = _selectedShip->_purchaseCost;
    if (!Sells(price)) {
        engine::Log::Warning("shop: " + id + " is not for sale");
        return;
    }
    auto wallet = Wallet::Instance;
    std::vector<Cost> costs{price};
    if (!wallet) return;
    if (!wallet->ConsumeCredit(costs)) {
        wallet->PopCreditShopModal(costs);
        return;
    }
    PurchaseEffect();
    engine::Log::Info("analytics: product_" + id);
    user->BuyShip(id);
    UpdateUI();
    if (auto core = GameCoreState::Instance()) core->_isUserDataChanged = true;
}

void MenuShopShip::PurchaseEffect() {
    if (!_selectedShip) return;
    if (auto* list = ToasterList::Instance())
        list->AddMessage(_selectedShip->Icon(),
                         CompositeFormat::Apply(Localization::Get("devShip"), {_selectedShip->GetName()}));
    if (_effPurchase) {
        _effPurchase->SetActive(false);
        _effPurchase->SetActive(true);
    }
    Audio::PlayOneShot("develop");
}

void MenuShopShip::DragEvent(const std::string&, engine::PointerEventData& data) {
    if (_spin) _spin->SetVelocity({data.delta.y, data.delta.x});
}

}  // namespace QXPackage::Vorlane
