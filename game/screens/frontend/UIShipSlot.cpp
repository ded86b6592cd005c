/*
 * Draws one design, from an owned record or a model row, and passes taps to the list's
 * CellSelected. Both Init overloads store the source, subscribe through Listen and draw; UpdateUI
 * then runs again on each purchase event until OnDisable unsubscribes.
 */
#include "game/screens/frontend/UIShipSlot.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/QXAction.h"
#include "framework/ui/IScrollDataSource.h"
#include "game/data/GameState.h"
#include "game/data/PrefGame.h"
#include "game/data/ShipModel.h"
#include "game/data/UnitData.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIShipSlot) {
    type.Method("OnButtonSelect", &UIShipSlot::OnButtonSelect);
}

std::string UIShipSlot::shipId() const {
    return _model ? _model->id : std::string();
}

void UIShipSlot::Init(std::shared_ptr<UnitData> shipData, int index, IScrollDataSource* dataSource) {
    _shipData = std::move(shipData);
    _model = _shipData ? _shipData->_Model() : nullptr;
    _index = index;
    _dataSource = dataSource;
    Listen();
    UpdateUI();
}

void UIShipSlot::Init(std::shared_ptr<ShipModel> shipModel, int index, IScrollDataSource* dataSource) {
    _shipData = nullptr;
    _model = std::move(shipModel);
    _index = index;
    _dataSource = dataSource;
    Listen();
    UpdateUI();
}

void UIShipSlot::Listen() {
    // Init may be called again to give the cell another design, so the flag prevents a second
    // subscription; a subclass can opt out through ListensToPurchases.
    if (_isInited || !ListensToPurchases()) return;
    _isInited = true;
    GameState::_OnPurchaseShipListChange += QXListener<>(this, &UIShipSlot::UpdateUI);
}

void UIShipSlot::OnDisable() {
    if (!_isInited) return;
    _isInited = false;
    GameState::_OnPurchaseShipListChange -= QXListener<>(this, &UIShipSlot::UpdateUI);
}

void UIShipSlot::OnButtonSelect() {
    if (_dataSource) _dataSource->CellSelected(this);
}

void UIShipSlot::UpdateUI() {
    if (!_model) return;
    auto user = UserData::Instance;
    const std::string id = _model->id;
    // Looked up on each redraw while the record is missing, so a cell made from a model row turns
    // to owned after the purchase.
    if (!_shipData && user) user->CheckUnitData(id, _shipData);  // stays null when not owned
    if (_icon) {
        _icon->sprite = _useWideIcon ? _model->IconWide() : _model->Icon();
        _icon->sceneObject()->SetActive(bool(_icon->sprite));  // an empty image would draw a blank square
    }
    if (_tName) _tName->SetText(_model->GetName());
    if (_oEquipped) _oEquipped->SetActive(user && user->IsEquippedShip(id));
    if (_oPurchased) _oPurchased->SetActive(user && user->IsPurchasedShip(id));
    // Has to come after the lookup above, which may just have filled _shipData.
    bool gray = _useNoOwnedShipGray && !_shipData;
    auto pref = PrefGame::Instance();
    std::shared_ptr<engine::Material> material = gray && pref ? pref->_matUIGrayscale : nullptr;
    engine::Color colour = gray ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color::White();
    for (engine::Image* image : {_icon.get(), _iconBg.get()}) {
        if (!image) continue;
        // Set in both cases, so a cell that was grey goes back to a null material and white once
        // the design is owned.
        image->material = material;
        image->color = colour;
    }
}

}  // namespace QXPackage::Vorlane
