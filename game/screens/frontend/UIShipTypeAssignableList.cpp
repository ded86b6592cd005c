/*
 * Lists the designs of one ship type as scroll cells, starting on an equipped one if there is one.
 * Init is the entry point: it stores callback and type, makes the list, picks the index and draws,
 * in that order, because MakeShipList reads _type and the search reads _shipList.
 */
#include "game/screens/frontend/UIShipTypeAssignableList.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/ShipModel.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/ShipListSelection.h"
#include "game/screens/frontend/UIShipSlot.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIShipTypeAssignableList) {}

std::string UIShipTypeAssignableList::_selectedShipID() {
    if (_shipList.empty()) MakeShipList();
    // A null entry counts as no selection, like an index outside the list.
    if (_selectedIndex < 0 || _selectedIndex >= int(_shipList.size()) || !_shipList[size_t(_selectedIndex)])
        return {};
    return _shipList[size_t(_selectedIndex)]->id;
}

void UIShipTypeAssignableList::Init(ShipType type, std::function<void(const std::string&)> callback) {
    _selectCallback = std::move(callback);
    _type = type;
    _selectedIndex = 0;
    _scroll.SetDataSource(this);
    MakeShipList();
    auto user = UserData::Instance;
    // Stops at the first equipped design; with none, or with no user data, the index stays 0.
    for (size_t i = 0; user && i < _shipList.size(); ++i)
        if (_shipList[i] && user->IsEquippedShip(_shipList[i]->id)) {
            _selectedIndex = int(i);
            break;
        }
    UpdateUI();
}

void UIShipTypeAssignableList::MakeShipList() {
    _shipList = UserData::Instance ? UserData::Instance->GetShipModelListByType(_type)
                                   : std::vector<std::shared_ptr<ShipModel>>{};
}

void UIShipTypeAssignableList::UpdateUI() {
    ShipListSelection::ParkMark(_aSelect.get());
    _scroll.SetDataSource(this);
    _scroll.Initialize();
    if (!_shipList.empty()) _scroll.ScrollToIndex(_selectedIndex);
}

void UIShipTypeAssignableList::InitCell(UIShipSlot& cell, int index) {
    cell.Init(_shipList[size_t(index)], index, this);
}

}  // namespace QXPackage::Vorlane
