// What a recycling scroll list asks of the screen that shows it: how many items,
// their cell sizes, and filling a cell placed for an item.
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/RectTransform.h"
#include "framework/ui/IScrollCell.h"

namespace QXPackage {

class IScrollDataSource {
public:
    virtual ~IScrollDataSource() = default;
    virtual int GetItemCount() = 0;
    // A cell has just been placed for item `index`.
    virtual void AddCell(IScrollCell* cell, int index) = 0;
    // A cell is being recycled.
    virtual void RemoveCell(IScrollCell* cell) = 0;
    // Width and height of an item's cell; asked also for indexes outside the items.
    virtual glm::vec2 GetCellSize(int index) = 0;
    // Every cell has the size of item 0.
    virtual bool IsFixedCellSize() = 0;
    // Called by a cell when the player taps it.
    virtual void CellSelected(IScrollCell* cell) = 0;
    // The selected item, -1 for none.
    virtual int GetSelectedCellIndex() = 0;
    // The selection marker (a child of the content), or null.
    virtual engine::RectTransform* GetSelectMark() = 0;
};

}  // namespace QXPackage
