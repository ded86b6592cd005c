// A plain list of the player's designs to embed in a screen: sorted by id, no
// filter and no shared selection; a tap moves the mark and tells the callback.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/screens/frontend/ShipCellList.h"

namespace QXPackage::Vorlane {

class UIShipOwnedList : public engine::Behaviour, public ShipCellList {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIShipOwnedList";

    std::vector<std::string> _shipList;

    // The id at the selected index; "" when the list is empty or the index is outside it.
    std::string _selectedShipID();

    void Awake() override;
    void OnEnable() override;
    void Init(std::function<void(const std::string&)> selectCallback) {
        _selectCallback = std::move(selectCallback);
    }
    std::vector<std::string> MakeShipList();
    void UpdateUI();

    int GetItemCount() override { return int(_shipList.size()); }

    template <class V>
    void Fields(V& v) {
        ShipCellList::Fields(v);
    }

protected:
    void InitCell(UIShipSlot& cell, int index) override;
};

}  // namespace QXPackage::Vorlane
