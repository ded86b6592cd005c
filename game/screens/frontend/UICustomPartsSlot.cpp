/*
 * Binds a scroll cell to a part and shows its icon; a press hands the cell itself to the data
 * source, which reads the index from it.
 */
#include "game/screens/frontend/UICustomPartsSlot.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/data/ShipCustomParts.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UICustomPartsSlot) {
    type.Method("OnButtonSelect", &UICustomPartsSlot::OnButtonSelect);
}

void UICustomPartsSlot::Init(std::shared_ptr<ShipCustomParts> parts, int index, IScrollDataSource* source) {
    _parts = std::move(parts);
    _index = index;
    _source = source;
    UpdateUI();
}

void UICustomPartsSlot::UpdateUI() {
    // Without a part the sprite is cleared, so a reused cell does not keep its previous icon.
    if (_icon) _icon->sprite = _parts ? _parts->_icon : nullptr;
}

void UICustomPartsSlot::OnButtonSelect() {
    engine::Log::Info("slse");
    if (_source) _source->CellSelected(this);
}

}  // namespace QXPackage::Vorlane
