// The shared body of the two filtered design lists of the hangar and the shop:
// a scrolling column of design ids with a type filter, whose selection is kept
// in statics of each list (one pair per list type) for the life of the process
// and announced on change. A list type supplies its source of ids, the ship
// type of an id and how a cell is filled.
#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/QXAction.h"
#include "framework/ui/MenuWithTween.h"
#include "framework/ui/TabGroupValue.h"
#include "game/data/GameEnums.h"
#include "game/screens/frontend/ShipCellList.h"
#include "game/screens/frontend/ShipListSelection.h"
#include "game/screens/frontend/UIShipSlot.h"

namespace QXPackage::Vorlane {

// Whether a design of that type passes filter button `filterType` (0 to 6).
bool ShipTypePassesFilter(int filterType, ShipType type);

// T provides:
//   static std::vector<std::string> SourceIds();                 every id the list can show
//   static std::optional<ShipType> TypeOf(const std::string&);   none: the id is left out
//   void FillCell(UIShipSlot& cell, const std::string& id, int index);
template <class T>
class ShipDesignList : public MenuWithTween<T>, public ShipCellList {
public:
    static inline std::string _selectedShipId;
    static inline QXAction<std::string> _OnSelectedShipChange;

    int _filterType = 0;
    TabGroupValue _filterState;
    std::vector<std::string> _shipList;

    ShipDesignList() { _selectedIndex = -1; }

    static bool PassesFilter(int filterType, ShipType type) { return ShipTypePassesFilter(filterType, type); }

    // The shared selection; when none is kept yet, the first id of the source by id.
    static std::string _SelectedShipId() {
        if (_selectedShipId.empty()) {
            auto ids = T::SourceIds();
            std::sort(ids.begin(), ids.end());
            if (!ids.empty()) _selectedShipId = ids.front();
        }
        return _selectedShipId;
    }
    // The id at the selected index, or "" when the index is -1 or out of the list.
    std::string _selectedShipID() {
        if (_shipList.empty()) MakeShipList();
        return ShipListSelection::IdAt(_shipList, _selectedIndex);
    }

    void OnCreate() override {
        MenuWithTween<T>::OnCreate();
        _scroll.SetDataSource(this);
    }

    void OnEnable() override {
        if (_selectedShipId.empty()) {
            _filterType = 0;
            MakeShipList();
            _selectedShipId = _shipList.empty() ? std::string() : _shipList.front();
            _selectedIndex = _shipList.empty() ? -1 : 0;
            _OnSelectedShipChange.Raise(_SelectedShipId());
        } else {
            MakeShipList();
            _selectedIndex = ShipListSelection::IndexOf(_shipList, _selectedShipId);
        }
        UpdateUI();
    }

    // The source ids that pass the filter, sorted by id.
    std::vector<std::string> MakeShipList() {
        _shipList.clear();
        for (const auto& id : T::SourceIds()) {
            auto type = T::TypeOf(id);
            if (type && PassesFilter(_filterType, *type)) _shipList.push_back(id);
        }
        std::sort(_shipList.begin(), _shipList.end());
        return _shipList;
    }

    void OnButtonCategory(int filterIndex) {
        if (filterIndex == _filterType) return;
        _filterType = filterIndex;
        MakeShipList();
        if (ShipListSelection::IndexOf(_shipList, _SelectedShipId()) < 0) {
            _selectedShipId = _shipList.empty() ? std::string() : _shipList.front();
            _OnSelectedShipChange.Raise(_SelectedShipId());
        }
        _selectedIndex = ShipListSelection::IndexOf(_shipList, _SelectedShipId());
        UpdateUI();
    }
    // A button's text argument: the filter number.
    void OnButtonCategory(const std::string& filterIndex) {
        try {
            OnButtonCategory(std::stoi(filterIndex));
        } catch (const std::exception&) {
            engine::Log::Warning("ship list: the filter button gives no filter number: '" + filterIndex +
                                 "'");
        }
    }
    void Init(std::function<void(const std::string&)> selectCallback) {
        _selectCallback = std::move(selectCallback);
    }
    void UpdateUI() {
        ShipListSelection::ParkMark(_aSelect.get());
        _scroll.Initialize();
        if (_selectedIndex >= 0) _scroll.ScrollToIndex(_selectedIndex);
        _filterState.Select(_filterType);
    }

    int GetItemCount() override { return int(_shipList.size()); }
    // A tapped cell becomes the selection, announced also when it already was.
    void CellSelected(IScrollCell* cell) override {
        UIShipSlot* slot = SelectCell(cell);
        if (!slot) return;
        std::string id = slot->shipId();
        _selectedShipId = id;
        _OnSelectedShipChange.Raise(id);
    }

    template <class V>
    void Fields(V& v) {
        MenuWithTween<T>::Fields(v);
        ShipCellList::Fields(v);
        v("_filterType", _filterType);
        v("_filterState", _filterState);
    }

protected:
    void InitCell(UIShipSlot& cell, int index) override {
        static_cast<T*>(this)->FillCell(cell, _shipList[size_t(index)], index);
    }
};

}  // namespace QXPackage::Vorlane
