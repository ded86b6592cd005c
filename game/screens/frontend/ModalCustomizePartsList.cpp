/*
 * Lets the player pick a ship part from a catalogue split into categories. Choosing a tab reloads
 * the list and rebuilds the scroller, which asks this modal for its cells; selecting a cell only
 * remembers its index for that category. The select button turns the remembered index into a part
 * id, and Close hands the id to the waiting callback before closing the menu.
 */
#include "game/screens/frontend/ModalCustomizePartsList.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/MenuManager.h"
#include "game/data/ShipCustomParts.h"
#include "game/screens/frontend/UICustomPartsSlot.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(ModalCustomizePartsList) {
    type.BaseType<Menu>();
    type.Method("OnButtonTabSelect", &ModalCustomizePartsList::OnButtonTabSelect);
    type.Method("OnButtonSelect", &ModalCustomizePartsList::OnButtonSelect);
    type.Method("OnBackEvent", &ModalCustomizePartsList::OnBackEvent);
}

void ModalCustomizePartsList::OnCreate() {
    MenuWithTween<ModalCustomizePartsList>::OnCreate();
    // Makes this modal the scroller's source of cells, which UpdateUI relies on when it
    // initializes the scroller.
    _scroll.SetDataSource(this);
}

void ModalCustomizePartsList::OnEnable() {
    UpdateUI();
}

// A category number without an entry gives an empty list, so the catalogue shows no parts instead
// of failing.
std::vector<std::shared_ptr<ShipCustomParts>> ModalCustomizePartsList::GetCategoryPartsList(int index) {
    auto it = ShipCustomParts::_TypeList.find(ShipCustomPartType(index));
    return it == ShipCustomParts::_TypeList.end() ? std::vector<std::shared_ptr<ShipCustomParts>>{}
                                                  : it->second;
}

void ModalCustomizePartsList::UpdateUI() {
    // The list must be replaced before the scroller is initialized, because AddCell reads its
    // parts from it.
    _list = GetCategoryPartsList(_CategoryIndex);
    _scroll.Initialize();
    _categoryState.Select(_CategoryIndex);
}

void ModalCustomizePartsList::OnButtonTabSelect(int index) {
    _CategoryIndex = index;
    UpdateUI();
}

void ModalCustomizePartsList::AddCell(IScrollCell* cell, int index) {
    auto* slot = dynamic_cast<UICustomPartsSlot*>(cell);
    if (!slot || index < 0 || index >= int(_list.size())) return;
    slot->Init(_list[size_t(index)], index, this);
}

// Each category keeps its own choice; one not visited yet starts at cell 0, so its first part
// counts as selected.
int ModalCustomizePartsList::GetSelectedCellIndex() {
    auto it = _Pages.find(ShipCustomPartType(_CategoryIndex));
    return it == _Pages.end() ? 0 : it->second;
}

void ModalCustomizePartsList::CellSelected(IScrollCell* cell) {
    auto* slot = dynamic_cast<UICustomPartsSlot*>(cell);
    if (!slot) return;
    engine::Log::Info("selected " + slot->sceneObject()->name());
    // Nothing is reported to the caller yet; the choice takes effect only through OnButtonSelect.
    _Pages[ShipCustomPartType(_CategoryIndex)] = slot->_index;
    if (_aSelect)
        if (auto* rt = slot->GetComponent<engine::RectTransform>())
            _aSelect->anchoredPosition = rt->anchoredPosition;
}

void ModalCustomizePartsList::Close(const std::string& partsId) {
    // The callback is taken first: it may open other menus, and it runs once.
    auto callback = std::move(_callback);
    // Cleared explicitly, since a moved-from callback is not guaranteed to be empty and a second
    // Close must not call it again.
    _callback = nullptr;
    if (callback) callback(partsId);
    if (auto* menus = MenuManager::Instance()) menus->CloseMenu<ModalCustomizePartsList>(sceneObject());
}

void ModalCustomizePartsList::OnButtonSelect() {
    int index = GetSelectedCellIndex();
    // A category without parts (or a remembered cell past its end) chooses nothing.
    std::string id = index >= 0 && index < int(_list.size()) ? _list[size_t(index)]->id : std::string();
    if (id.empty()) engine::Log::Warning("part catalogue: no part at cell " + std::to_string(index));
    // Closes even with an empty id, so the caller gets an answer either way.
    Close(id);
}

void ModalCustomizePartsList::OnBackEvent() {
    // Backing out also runs the callback, with an empty id to say that no part was chosen.
    Close(std::string());
}

}  // namespace QXPackage::Vorlane
