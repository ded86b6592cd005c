/*
 * Feeds the target planets to the scroll list and turns the picked cell into a warp target.
 * OnEnable fetches the planets, AddCell binds each cell to one by index, and CellSelected records
 * the index of the chosen cell. OnButtonSelect looks that index up again and stores the planet in
 * GameState before it sends WARP.
 */
#include "game/screens/battle/MenuSelectPlanet.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "game/data/GameState.h"
#include "game/screens/battle/UIPlanetData.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuSelectPlanet) {
    type.BaseType<Menu>();
    type.Method("OnButtonSelect", &MenuSelectPlanet::OnButtonSelect);
    type.Method("OnBackEvent", &MenuSelectPlanet::OnBackEvent);
}

void MenuSelectPlanet::OnCreate() {
    MenuWithTween<MenuSelectPlanet>::OnCreate();
    _scrollList.SetDataSource(this);
}

void MenuSelectPlanet::OnEnable() {
    MakeList();
    _selectedIndex = 0;
    // MakeList has to run before this, because the item count is read from _list.
    _scrollList.Initialize();
    if (GetItemCount() > 0)
        _scrollList.ScrollToIndex(0);
    else if (_aSelect)
        _aSelect->anchoredPosition = {10000, 10000};
}

void MenuSelectPlanet::MakeList() {
    auto* c = GameController::Instance();
    // Cleared first, so that without a controller the menu has no list instead of the previous
    // pointer.
    _list = nullptr;
    _starLinkAccessable = c && c->StarLinkUseList(_list);
}

void MenuSelectPlanet::AddCell(IScrollCell* cell, int index) {
    auto* ui = dynamic_cast<UIPlanetData*>(cell);
    if (!ui || !_list || index < 0 || index >= int(_list->size())) return;
    ui->Init((*_list)[size_t(index)], index, this);
}

void MenuSelectPlanet::CellSelected(IScrollCell* cell) {
    auto* ui = dynamic_cast<UIPlanetData*>(cell);
    if (!ui) return;
    if (_aSelect)
        if (auto* rt = ui->GetComponent<engine::RectTransform>())
            _aSelect->anchoredPosition = rt->anchoredPosition;
    _selectedIndex = ui->_index;
}

void MenuSelectPlanet::OnButtonSelect() {
    // The index is 0 even for an empty list; 0 < 0 fails here, so BACK is sent.
    if (_list && _selectedIndex >= 0 && _selectedIndex < int(_list->size())) {
        GameState::_starLinkTargetPlanet = (*_list)[size_t(_selectedIndex)];
        FsmEntity::SendEvent("WARP");
        return;
    }
    FsmEntity::SendEvent("BACK");
}

void MenuSelectPlanet::OnBackEvent() {
    FsmEntity::SendEvent("BACK");
}

}  // namespace QXPackage::Vorlane
