// The cell-list body the design lists share: a recycling column of fixed-size
// design cells with a selection mark. A list tells how many items it has and
// fills a cell for an item; a tap moves the mark onto the cell and tells the
// optional callback the cell's design id.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <string>

#include "engine/ui/RectTransform.h"
#include "framework/ui/IScrollDataSource.h"
#include "framework/ui/UIScrollListVertical.h"

namespace QXPackage::Vorlane {

class UIShipSlot;

class ShipCellList : public IScrollDataSource {
public:
    UIScrollListVertical _scroll;
    engine::Ref<engine::RectTransform> _aSelect;
    int _selectedIndex = 0;
    glm::vec2 _cellSize{300, 96};
    std::function<void(const std::string&)> _selectCallback;

    // Fills the cell of an item in the list (others are left alone) and marks the selected one.
    void AddCell(IScrollCell* cell, int index) override;
    void RemoveCell(IScrollCell* cell) override { (void)cell; }
    glm::vec2 GetCellSize(int index) override {
        (void)index;
        return _cellSize;
    }
    bool IsFixedCellSize() override { return true; }
    void CellSelected(IScrollCell* cell) override { SelectCell(cell); }
    int GetSelectedCellIndex() override { return _selectedIndex; }
    engine::RectTransform* GetSelectMark() override { return _aSelect.get(); }

    template <class V>
    void Fields(V& v) {
        v("_scroll", _scroll);
        v("_aSelect", _aSelect);
        v("_cellSize", _cellSize);
    }

protected:
    // Shows item `index` (within the list) in its cell.
    virtual void InitCell(UIShipSlot& cell, int index) = 0;
    // A tapped design cell becomes the selected index under the mark, and the
    // callback hears its id; returns the cell, or null for another kind of cell.
    UIShipSlot* SelectCell(IScrollCell* cell);
};

}  // namespace QXPackage::Vorlane
