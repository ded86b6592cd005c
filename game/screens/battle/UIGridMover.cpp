/*
 * Fills a list cell from a ship and handles its two buttons. The choice itself lives in the shared
 * list in GameState, not in the cell, so a cell refilled by Init for another ship still shows the
 * right mark.
 */
#include "game/screens/battle/UIGridMover.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "framework/ui/IScrollDataSource.h"
#include "game/data/GameState.h"
#include "game/data/SpaceUnitData.h"
#include "game/units/GridMover.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIGridMover) {
    type.Method("OnButtonSelect", &UIGridMover::OnButtonSelect);
    type.Method("OnButtonFocus", &UIGridMover::OnButtonFocus);
}

// Ships are compared by identity, not by their data.
bool UIGridMover::IsChosen(const GridMover* unit) {
    const auto& chosen = GameState::_starLinkConnectedShip;
    return std::any_of(chosen.begin(), chosen.end(), [unit](const auto& r) { return r.get() == unit; });
}

void UIGridMover::Init(GridMover* data, int index, IScrollDataSource* dataSource) {
    _data = data;
    _index = index;
    _dataSource = dataSource;
    if (_oSelect) _oSelect->SetActive(data && IsChosen(data));
    // A null ship clears the cell: both marks go off, the icon is removed and the name is emptied.
    if (_oActive) _oActive->SetActive(data && !data->IsMove());
    auto info = data ? data->GetShipInfo() : nullptr;
    if (_icon) _icon->sprite = info ? info->Icon() : nullptr;
    if (_tName) _tName->SetText(info ? info->Name() : "");
}

void UIGridMover::OnButtonSelect() {
    Audio::PlayOneShot("select");
    GridMover* unit = _data.get();
    if (!unit) return;
    auto& chosen = GameState::_starLinkConnectedShip;
    auto it = std::find_if(chosen.begin(), chosen.end(), [unit](const auto& r) { return r.get() == unit; });
    // A second press takes the ship out again, so a ship is not listed twice by this button.
    if (it != chosen.end()) {
        chosen.erase(it);
        if (_oSelect) _oSelect->SetActive(false);
    } else {
        chosen.emplace_back(unit);
        if (_oSelect) _oSelect->SetActive(true);
    }
    // Raised after the list has changed, so listeners read the new choice.
    GameState::_OnStarLinkConnectiedShipListChange.Raise();
}

void UIGridMover::OnButtonFocus() {
    GridMover* unit = _data.get();
    auto* c = GameController::Instance();
    if (!unit || !c) return;
    // The old target is released before the new one is set; the focus event and the selection mark
    // follow, and the list hears of the cell last.
    c->ReleaseTarget();
    c->SetTarget(unit);
    GameController::onFocusChange.Raise(unit);
    unit->ShowSelect(true);
    if (_dataSource) _dataSource->CellSelected(this);
}

}  // namespace QXPackage::Vorlane
