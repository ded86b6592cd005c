// The design list of the type-assignment screen: every design of one ship
// type, owned or not, in table order; it opens on the assigned design.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/data/GameEnums.h"
#include "game/screens/frontend/ShipCellList.h"

namespace QXPackage::Vorlane {

class ShipModel;

class UIShipTypeAssignableList : public engine::Behaviour, public ShipCellList {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIShipTypeAssignableList";

    std::vector<std::shared_ptr<ShipModel>> _shipList;
    ShipType _type = ShipType::None;

    // The row id at the selected index; "" when the list is empty or the index is outside it.
    std::string _selectedShipID();

    void Init(ShipType type, std::function<void(const std::string&)> callback);
    void MakeShipList();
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
