/*
 * Lists the parts placed on the current ship and keeps one of them selected. It is the data source
 * of the scroll view: AddCell fills the cells, and a pressed cell comes back through CellSelected.
 * _selectedIndex ties together the list, the highlight, the camera focus and the selection marker,
 * and ValidIndex guards its use. Selecting passes the part's id on through ShipCustomize, while
 * removing edits the shared part list directly.
 */
#include "game/screens/frontend/UICustomizePartsList.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "game/data/Rows.h"
#include "game/data/ShipCustomInfo.h"
#include "game/data/ShipCustomParts.h"
#include "game/screens/frontend/UICustomPartsSlot.h"
#include "game/units/ShipCustomize.h"
#include "game/units/ShipOutfit.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UICustomizePartsList) {
    type.Method("OnButtonSelect", &UICustomizePartsList::OnButtonSelect);
    type.Method("OnButtonRemoveParts", &UICustomizePartsList::OnButtonRemoveParts);
    type.Method("OnButtonBack", &UICustomizePartsList::OnButtonBack);
}

void UICustomizePartsList::OnEnable() {
    Init(ShipCustomize::_CurrentCustomizeData);
}

void UICustomizePartsList::Init(std::shared_ptr<ShipCustomInfo> info) {
    _shipCustomInfo = std::move(info);
    _selectedIndex = 0;
    // Set before UpdateUI, which initialises the scroll view; PartsSelected comes last because it
    // looks for the cell of the selected index.
    _scroll.SetDataSource(this);
    UpdateUI();
    PartsSelected();
}

int UICustomizePartsList::GetItemCount() {
    return _shipCustomInfo ? int(_shipCustomInfo->_parts.size()) : 0;
}

// False without data and for an empty list; OnButtonRemoveParts leaves the index at -1 after the
// last part is gone.
bool UICustomizePartsList::ValidIndex() const {
    return _shipCustomInfo && _selectedIndex >= 0 && _selectedIndex < int(_shipCustomInfo->_parts.size());
}

void UICustomizePartsList::UpdateUI() {
    _scroll.Initialize();
    if (_oControlParts) _oControlParts->SetActive(ValidIndex());
}

void UICustomizePartsList::AddCell(IScrollCell* cell, int index) {
    auto* slot = dynamic_cast<UICustomPartsSlot*>(cell);
    if (!slot || !_shipCustomInfo || index < 0 || index >= int(_shipCustomInfo->_parts.size())) return;
    const auto& part = _shipCustomInfo->_parts[size_t(index)];
    // An empty entry still gets its index and source, but shows no icon.
    slot->Init(part ? FindRow<ShipCustomParts>(part->_partsId) : nullptr, index, this);
}

void UICustomizePartsList::FocusSelected() {
    if (!ValidIndex()) return;
    const auto& part = _shipCustomInfo->_parts[size_t(_selectedIndex)];
    ShipOutfit* outfit = ShipCustomize::_CurrentOutfit.get();
    // Stays null when there is no outfit or part, and the camera then gets no focus target.
    engine::Transform* object = nullptr;
    if (outfit && part) {
        outfit->DisableAllHighlight();
        outfit->HighlightParts(part->_uId);
        engine::Transform* mirror = nullptr;
        object = outfit->GetPartTransform(part->_uId, mirror);
    }
    if (auto* view = ShipCustomize::Instance()) view->SetCamFocusTarget(object);
}

void UICustomizePartsList::CellSelected(IScrollCell* cell) {
    auto* slot = dynamic_cast<UICustomPartsSlot*>(cell);
    if (!slot) return;
    _selectedIndex = slot->_index;
    FocusSelected();
    if (_aSelect)
        if (auto* rt = slot->GetComponent<engine::RectTransform>())
            _aSelect->anchoredPosition = rt->anchoredPosition;
}

void UICustomizePartsList::PartsSelected() {
    FocusSelected();
    if (!_aSelect) return;
    auto* cell = dynamic_cast<engine::Component*>(_scroll.FindCellInCache(_selectedIndex));
    auto* rt = cell ? cell->GetComponent<engine::RectTransform>() : nullptr;
    // With no cached cell for the index, the marker is parked far outside the view.
    _aSelect->anchoredPosition = rt ? rt->anchoredPosition : glm::vec2(10000, 10000);
}

void UICustomizePartsList::OnButtonSelect() {
    // With nothing to select, the button acts as back.
    if (!ValidIndex()) {
        OnButtonBack();
        return;
    }
    ShipCustomize::_CurrentPartsUID = _shipCustomInfo->_parts[size_t(_selectedIndex)]->_uId;
    FsmEntity::SendEvent("SELECT");
}

void UICustomizePartsList::OnButtonRemoveParts() {
    if (!ValidIndex()) return;
    _shipCustomInfo->_parts.erase(_shipCustomInfo->_parts.begin() + _selectedIndex);
    ShipCustomize::_OnPartsListChange.Raise();
    // Keeps the index on the part that moved up, or steps back at the end: removing index 2 of
    // three parts gives 1, and removing the sole part gives -1.
    _selectedIndex = std::min(_selectedIndex, int(_shipCustomInfo->_parts.size()) - 1);
    if (_aSelect) _aSelect->anchoredPosition = {100000, 10000};
    if (auto* outfit = ShipCustomize::_CurrentOutfit.get()) outfit->PartsUpdate();
    UpdateUI();
    if (ValidIndex()) {
        // The callback runs after this method has returned, so it tests the reference in case the
        // list is gone by then.
        engine::Ref<UICustomizePartsList> self(this);
        CallLater(0.01f, [self] {
            if (self) self->PartsSelected();
        });
    }
}

void UICustomizePartsList::OnButtonBack() {
    auto* view = ShipCustomize::Instance();
    if (view) {
        view->SetCamFocusTarget(nullptr);
        view->AlignShipToCenter(0.2f);
    }
    if (auto* outfit = ShipCustomize::_CurrentOutfit.get()) outfit->DisableAllHighlight();
    FsmEntity::SendEvent("BACK");
}

}  // namespace QXPackage::Vorlane
