/*
 * Keeps the selection as an item index, so the mark can be put back when a recycled cell receives
 * the selected item again.
 */
#include "game/screens/frontend/ShipCellList.h"

#include "game/screens/frontend/ShipListSelection.h"
#include "game/screens/frontend/UIShipSlot.h"

namespace QXPackage::Vorlane {

void ShipCellList::AddCell(IScrollCell* cell, int index) {
    auto* slot = dynamic_cast<UIShipSlot*>(cell);
    if (!slot || index < 0 || index >= GetItemCount()) return;
    InitCell(*slot, index);
    if (index == _selectedIndex) ShipListSelection::MarkCell(_aSelect.get(), slot);
}

UIShipSlot* ShipCellList::SelectCell(IScrollCell* cell) {
    auto* slot = dynamic_cast<UIShipSlot*>(cell);
    if (!slot) return nullptr;
    // The index and mark are updated before the callback runs, so it already sees the new
    // selection.
    _selectedIndex = slot->_index;
    ShipListSelection::MarkCell(_aSelect.get(), slot);
    if (_selectCallback) _selectCallback(slot->shipId());
    return slot;
}

}  // namespace QXPackage::Vorlane
