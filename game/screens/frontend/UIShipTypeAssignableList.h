// The design list of the type-assignment screen: every design of one ship
// type, owned or not, in table order; it opens on the assigned design.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/IScrollDataSource.h"
#include "framework/ui/UIScrollListVertical.h"
#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

class ShipModel;

class UIShipTypeAssignableList : public engine::Behaviour, public IScrollDataSource {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIShipTypeAssignableList";

    UIScrollListVertical _scroll;
    engine::Ref<engine::RectTransform> _aSelect;
    int _selectedIndex = 0;
    glm::vec2 _cellSize{300, 96};
    std::function<void(const std::string&)> _selectCallback;
    std::vector<std::shared_ptr<ShipModel>> _shipList;
    ShipType _type = ShipType::None;

    // The row id at the selected index; "" when the list is empty or the index is outside it.
    std::string _selectedShipID();

    void Init(ShipType type, std::function<void(const std::string&)> callback);
    void MakeShipList();
    void UpdateUI();

    int GetItemCount() override { return int(_shipList.size()); }
    void AddCell(IScrollCell* cell, int index) override;
    void RemoveCell(IScrollCell* cell) override { (void)cell; }
    glm::vec2 GetCellSize(int index) override {
        (void)index;
        return _cellSize;
    }
    bool IsFixedCellSize() override { return true; }
    void CellSelected(IScrollCell* cell) override;
    int GetSelectedCellIndex() override { return _selectedIndex; }
    engine::RectTransform* GetSelectMark() override { return _aSelect.get(); }

    template <class V>
    void Fields(V& v) {
        v("_scroll", _scroll);
        v("_aSelect", _aSelect);
        v("_cellSize", _cellSize);
    }
};

}  // namespace QXPackage::Vorlane
