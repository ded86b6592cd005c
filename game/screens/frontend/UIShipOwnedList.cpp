/*
 * Reads the owned design ids into _shipList and serves them to the scroll list as cells. Awake
 * sets the data source once; OnEnable then rereads the ids, repairs the selected index and
 * redraws, so the list is up to date each time it is shown.
 */
#include "game/screens/frontend/UIShipOwnedList.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/ShipListSelection.h"
#include "game/screens/frontend/UIShipSlot.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIShipOwnedList) {}

std::string UIShipOwnedList::_selectedShipID() {
    if (_shipList.empty()) MakeShipList();
    return ShipListSelection::IdAt(_shipList, _selectedIndex);
}

void UIShipOwnedList::Awake() {
    _scroll.SetDataSource(this);
}

void UIShipOwnedList::OnEnable() {
    MakeShipList();
    // An index past the end falls back to the first entry: index 5 with 3 designs becomes 0, and
    // with no designs -1.
    if (_selectedIndex >= int(_shipList.size())) _selectedIndex = _shipList.empty() ? -1 : 0;
    UpdateUI();
}

std::vector<std::string> UIShipOwnedList::MakeShipList() {
    _shipList = UserData::Instance ? UserData::Instance->GetOwnedShipList(0) : std::vector<std::string>{};
    std::sort(_shipList.begin(), _shipList.end());
    return _shipList;
}

void UIShipOwnedList::UpdateUI() {
    ShipListSelection::ParkMark(_aSelect.get());
    _scroll.Initialize();
    if (_selectedIndex >= 0 && _selectedIndex < int(_shipList.size())) _scroll.ScrollToIndex(_selectedIndex);
}

void UIShipOwnedList::InitCell(UIShipSlot& cell, int index) {
    if (UserData::Instance)
        cell.Init(UserData::Instance->GetSpaceship(_shipList[size_t(index)]), index, this);
}

}  // namespace QXPackage::Vorlane
