/*
 * Keeps the card in step with the controller's target and grid events. A new target shows the ship
 * tab and adds a listener on that unit, so the card closes when the unit is deselected; a touched
 * planet shows the planet tab, and another cell hides the card. Two sets of listeners must stay
 * paired: those on the controller, tracked by _listened, and the one on the followed unit, removed
 * by StopFollowingUnit.
 */
#include "game/screens/battle/MenuSelectedShip.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/data/GridData.h"
#include "game/data/PlanetData.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/UserData.h"
#include "game/units/GridMover.h"
#include "game/world/GameController.h"
#include "game/world/WayPoolManager.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuSelectedShip) {
    type.Method("ButtonAct_Details", &MenuSelectedShip::ButtonAct_Details);
    type.Method("ButtonAct_CreateShip", &MenuSelectedShip::ButtonAct_CreateShip);
    type.Method("ButtonAct_Move", &MenuSelectedShip::ButtonAct_Move);
}

namespace {
using MoverListener = QXListener<GridMover*>;
using GridListener = QXListener<GridData*>;
using BoolListener = QXListener<bool>;
}  // namespace

void MenuSelectedShip::OnEnable() {
    SelectTab(-1);
    if (auto* c = GameController::Instance()) {
        c->onTargetChange += MoverListener(this, &MenuSelectedShip::OnTargetChange);
        c->onGridChange += GridListener(this, &MenuSelectedShip::OnGridDataChange);
        // Set only when a controller was there to subscribe to, so OnDisable removes just what was
        // added.
        _listened = true;
    }
}

void MenuSelectedShip::OnDisable() {
    if (_listened)
        if (auto* c = GameController::Instance()) {
            c->onTargetChange -= MoverListener(this, &MenuSelectedShip::OnTargetChange);
            c->onGridChange -= GridListener(this, &MenuSelectedShip::OnGridDataChange);
        }
    _listened = false;
    // Outside the controller check, since the unit's listener has to go even if the controller no
    // longer exists.
    StopFollowingUnit();
}

void MenuSelectedShip::SelectTab(int tab) {
    if (_anchors) _anchors->Select(tab);
}

void MenuSelectedShip::StopFollowingUnit() {
    // Leaves _mover set. Call this before changing _mover, or the old unit keeps its listener and
    // can still close the card.
    if (_mover) _mover->onSelectChange -= BoolListener(this, &MenuSelectedShip::ReleaseTarget);
}

void MenuSelectedShip::OnTargetChange(GridMover* mover) {
    StopFollowingUnit();
    _mover = mover;
    if (!mover) {
        SelectTab(-1);
        return;
    }
    mover->onSelectChange += BoolListener(this, &MenuSelectedShip::ReleaseTarget);
    SelectTab(0);
    UIUpdateShip();
    // Move is the highlighted mode for a new target; this changes only the button images and does
    // not draw the move area.
    SelectButton(2);
}

void MenuSelectedShip::ReleaseTarget(bool b) {
    // The unit reports both selecting and deselecting; only false closes the card.
    if (b || !_mover) return;
    engine::Log::Info("ReleaseTarget");
    StopFollowingUnit();
    SelectTab(-1);
    // Cleared last, because StopFollowingUnit needs the pointer to reach the unit.
    _mover = nullptr;
}

void MenuSelectedShip::OnGridDataChange(GridData* data) {
    auto user = UserData::Instance;
    std::shared_ptr<PlanetData> planet;
    if (data && data->_type == GridType::Planet && user)
        planet = user->GetPlanetData(data->_planetID, GameController::_gameMode);
    // No data, another cell type, no user and an unknown planet all end up without a planet and
    // hide the card.
    if (planet) {
        _planet = planet;
        SelectTab(1);
        UIUpdatePlanet();
    } else {
        SelectTab(-1);
    }
}

void MenuSelectedShip::UIUpdateShip() {
    auto info = _mover ? _mover->GetShipInfo() : nullptr;
    // Without ship info the card keeps the texts it had.
    if (!info) return;
    if (_iShipIcon) _iShipIcon->sprite = info->Icon();
    if (_tShipName) _tShipName->SetText(info->Name());
    if (_tMove) _tMove->SetText(std::to_string(info->Move()));
    if (_tFleet) _tFleet->SetText(std::to_string(info->_tempHP));
}

void MenuSelectedShip::UIUpdatePlanet() {
    if (!_planet) return;
    if (_iPlanetIcon) _iPlanetIcon->sprite = _planet->Icon();
    if (_tPlanetName) _tPlanetName->SetText(_planet->Name());
    for (auto& m : _minerals)
        if (m) m->SetActive(false);
}

void MenuSelectedShip::SelectButton(int select) {
    for (size_t i = 0; i < _iBtns.size(); ++i) {
        if (!_iBtns[i]) continue;
        // For select = 2, button 2 gets sprite 1 and the others sprite 0. A select outside the
        // list, such as -1, puts sprite 0 on all of them.
        size_t which = int(i) == select ? 1 : 0;
        if (which < _sBtnSelect.size()) _iBtns[i]->sprite = _sBtnSelect[which];
    }
}

void MenuSelectedShip::ButtonAct_Details() {
    SelectButton(0);
    // The move area belongs to move mode, so the other two modes take the drawn ways off the map.
    if (auto* way = WayPoolManager::Instance()) way->RemoveAll();
}

void MenuSelectedShip::ButtonAct_CreateShip() {
    SelectButton(1);
    if (auto* way = WayPoolManager::Instance()) way->RemoveAll();
}

void MenuSelectedShip::ButtonAct_Move() {
    SelectButton(2);
    if (auto* way = WayPoolManager::Instance(); way && _mover) way->ShowFootfall(_mover.get());
}

}  // namespace QXPackage::Vorlane
