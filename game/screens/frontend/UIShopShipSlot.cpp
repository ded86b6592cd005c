/*
 * Fills a shop cell from a ship id and passes a tap on to MenuShopShip. Init stores the id even
 * when it hides the cell, and OnButtonSelect later sends that stored id, so a reused cell reports
 * the design of its last Init.
 */
#include "game/screens/frontend/UIShopShipSlot.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/ShipModel.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/MenuShopShip.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIShopShipSlot) {
    type.Method("OnButtonSelect", &UIShopShipSlot::OnButtonSelect);
}

void UIShopShipSlot::Init(const std::string& shipId, bool selected) {
    _shipId = shipId;
    auto row = shipId.empty() ? nullptr : ShipModel::GetShip(shipId);
    sceneObject()->SetActive(row != nullptr);
    // An id with no row hides the cell just as an empty one does; the widgets keep their old
    // contents.
    if (!row) return;
    auto user = UserData::Instance;
    bool owned = user && user->IsPurchasedShip(shipId);
    if (_icon) {
        _icon->sprite = row->Icon();
        _icon->sceneObject()->SetActive(bool(_icon->sprite));
    }
    if (_tName) _tName->SetText(row->GetName());
    if (_tCost) {
        _tCost->sceneObject()->SetActive(!owned);
        _tCost->SetText(row->_purchaseCost.ToString(false, true));
    }
    if (_oOwned) _oOwned->SetActive(owned);
    if (_oSelected) _oSelected->SetActive(selected);
}

void UIShopShipSlot::OnButtonSelect() {
    if (!_shipId.empty()) MenuShopShip::SelectShip(_shipId);
}

}  // namespace QXPackage::Vorlane
