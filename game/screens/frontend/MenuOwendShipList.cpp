#include "game/screens/frontend/MenuOwendShipList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/data/UnitData.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/UIShipSlot.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuOwendShipList) {
    type.BaseType<Menu>();
    type.Method("OnButtonCategory",
                static_cast<void (MenuOwendShipList::*)(int)>(&MenuOwendShipList::OnButtonCategory));
    type.Method("OnButtonCategory", static_cast<void (MenuOwendShipList::*)(const std::string&)>(
                                        &MenuOwendShipList::OnButtonCategory));
}

bool MenuOwendShipList::PassesFilter(int filterType, ShipType type) {
    switch (filterType) {
        case 0:
            return true;
        case 1:
            return type == ShipType::Observer;
        case 2:
            return type == ShipType::Fighter || type == ShipType::Fighter2;
        case 3:
            return type == ShipType::Patrol || type == ShipType::Patrol2;
        case 4:
            return type == ShipType::Cruiser || type == ShipType::Cruiser2;
        case 5:
            return type == ShipType::WardenKiller;
        case 6:
            return type == ShipType::Warden;
        default:
            return false;
    }
}

std::string MenuOwendShipList::_SelectedShipId() {
    if (_selectedShipId.empty() && UserData::Instance) {
        auto owned = UserData::Instance->GetOwnedShipList(0);
        std::sort(owned.begin(), owned.end());
        if (!owned.empty()) _selectedShipId = owned.front();
    }
    return _selectedShipId;
}

std::string MenuOwendShipList::_selectedShipID() {
    if (_shipList.empty()) MakeShipList();
    if (_selectedIndex < 0 || _selectedIndex >= int(_shipList.size())) return {};
    return _shipList[size_t(_selectedIndex)];
}

int MenuOwendShipList::IndexOf(const std::string& id) const {
    auto it = std::find(_shipList.begin(), _shipList.end(), id);
    return it == _shipList.end() ? -1 : int(it - _shipList.begin());
}

void MenuOwendShipList::OnCreate() {
    MenuWithTween<MenuOwendShipList>::OnCreate();
    _scroll.SetDataSource(this);
}

std::vector<std::string> MenuOwendShipList::MakeShipList() {
    _shipList.clear();
    auto user = UserData::Instance;
    if (!user) return _shipList;
    for (const auto& id : user->GetOwnedShipList(0)) {
        std::shared_ptr<UnitData> design;
        if (user->CheckUnitData(id, design) && design && PassesFilter(_filterType, design->_type))
            _shipList.push_back(id);
    }
    std::sort(_shipList.begin(), _shipList.end());
    return _shipList;
}

void MenuOwendShipList::OnEnable() {
    if (_selectedShipId.empty()) {
        _filterType = 0;
        MakeShipList();
        _selectedShipId = _shipList.empty() ? std::string() : _shipList.front();
        _selectedIndex = _shipList.empty() ? -1 : 0;
        _OnSelectedShipChange.Raise(_SelectedShipId());
    } else {
        MakeShipList();
        _selectedIndex = IndexOf(_selectedShipId);
    }
    UpdateUI();
}

void MenuOwendShipList::OnButtonCategory(int filterIndex) {
    if (filterIndex == _filterType) return;
    _filterType = filterIndex;
    MakeShipList();
    if (IndexOf(_SelectedShipId()) < 0) {
        _selectedShipId = _shipList.empty() ? std::string() : _shipList.front();
        _OnSelectedShipChange.Raise(_SelectedShipId());
    }
    _selectedIndex = IndexOf(_SelectedShipId());
    UpdateUI();
}

void MenuOwendShipList::OnButtonCategory(const std::string& filterIndex) {
    try {
        OnButtonCategory(std::stoi(filterIndex));
    } catch (const std::exception&) {
        engine::Log::Warning("hangar: the filter button gives no filter number: '" + filterIndex + "'");
    }
}

void MenuOwendShipList::UpdateUI() {
    if (_aSelect) _aSelect->anchoredPosition = {10000, 10000};
    _scroll.Initialize();
    if (_selectedIndex >= 0) _scroll.ScrollToIndex(_selectedIndex);
    _filterState.Select(_filterType);
}

void MenuOwendShipList::AddCell(IScrollCell* cell, int index) {
    auto* slot = dynamic_cast<UIShipSlot*>(cell);
    auto user = UserData::Instance;
    if (!slot || !user || index < 0 || index >= int(_shipList.size())) return;
    slot->Init(user->GetSpaceship(_shipList[size_t(index)]), index, this);
    if (index == _selectedIndex && _aSelect)
        if (auto* rt = slot->GetComponent<engine::RectTransform>())
            _aSelect->anchoredPosition = rt->anchoredPosition;
}

void MenuOwendShipList::CellSelected(IScrollCell* cell) {
    auto* slot = dynamic_cast<UIShipSlot*>(cell);
    if (!slot) return;
    _selectedIndex = slot->_index;
    if (_aSelect)
        if (auto* rt = slot->GetComponent<engine::RectTransform>())
            _aSelect->anchoredPosition = rt->anchoredPosition;
    std::string id = slot->shipId();
    if (_selectCallback) _selectCallback(id);
    _selectedShipId = id;
    _OnSelectedShipChange.Raise(id);
}

}  // namespace QXPackage::Vorlane
