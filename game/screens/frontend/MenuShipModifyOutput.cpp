/*
 * Edits the part record of the design named by ShipCustomize::_CurrentShip. OnEnable adopts that
 * design, keeps a clone of its record for a cancel and subscribes to part list changes, which
 * refresh the count and the buttons. A part chosen from the catalogue is appended, becomes the
 * current part and leads to the ADD event. Cancel compares the record with the clone and, once
 * confirmed, puts the clone on the design and on the shown outfit; back leaves with the edits in
 * place.
 */
#include "game/screens/frontend/MenuShipModifyOutput.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "framework/Utility.h"
#include "framework/ui/MenuManager.h"
#include "game/data/GameCoreState.h"
#include "game/data/ShipCustomInfo.h"
#include "game/data/ShipModel.h"
#include "game/data/UnitData.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/EditCancelPrompt.h"
#include "game/screens/frontend/ModalCustomizePartsList.h"
#include "game/units/DragSpin.h"
#include "game/units/ShipCustomize.h"
#include "game/units/ShipOutfit.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuShipModifyOutput) {
    type.BaseType<Menu>();
    type.Method("OnButtonAddParts", &MenuShipModifyOutput::OnButtonAddParts);
    type.Method("OnButtonSelectParts", &MenuShipModifyOutput::OnButtonSelectParts);
    type.Method("OnButtonCancel", &MenuShipModifyOutput::OnButtonCancel);
    type.Method("OnBackEvent", &MenuShipModifyOutput::OnBackEvent);
}

namespace {

// Both += and -= build their listener here, so the removal names the same object and method as the
// subscription.
QXListener<> PartsListener(MenuShipModifyOutput* menu) {
    return QXListener<>(menu, &MenuShipModifyOutput::OnPartsListChange);
}

}  // namespace

void MenuShipModifyOutput::OnEnable() {
    if (auto core = GameCoreState::Instance()) core->_isUserDataChanged = true;
    _controlState.Select(0);
    // Has to come before the steps below, which work on the _shipId it sets.
    Init(ShipCustomize::_CurrentShip);
    // The view builds its model after the menu opens; the count is of this design from the start.
    auto& current = ShipCustomize::_CurrentCustomizeData;
    // current refers to the shared static itself, so this assignment replaces the record that
    // OnPartsListChange counts.
    if (!current || current->_shipId != _shipId) current = ShipCustomize::GetShipCustomize(_shipId);
    // A copy of another design would be written onto this one by a cancel.
    if (!_isInEditing || _originalShipId != _shipId) {
        auto record = ShipCustomize::GetShipCustomize(_shipId);
        _isInEditing = true;
        _originalShipId = _shipId;
        // Without a record the kept copy is null, and CallbackCancel then restores nothing.
        _shipCustomInfoOriginal = record ? Utility::Clone(record) : nullptr;
        if (!record) engine::Log::Warning("parts editor: the player has no design '" + _shipId + "'");
    }
    // The flag keeps a second OnEnable with no OnDisable in between from subscribing twice, which
    // would run the refresh twice for one change.
    if (!_isInited) {
        _isInited = true;
        ShipCustomize::_OnPartsListChange += PartsListener(this);
    }
    OnPartsListChange();
}

// Drops only the subscription. _isInEditing and the kept copy stay, so the menu can be disabled
// and enabled again within one edit and still cancel back to its beginning.
void MenuShipModifyOutput::OnDisable() {
    if (!_isInited) return;
    ShipCustomize::_OnPartsListChange -= PartsListener(this);
    _isInited = false;
}

void MenuShipModifyOutput::Init(const std::string& shipId) {
    _shipId = shipId;
    auto* view = ShipCustomize::Instance();
    _dragSpin = view ? view->_dragSpin.get() : nullptr;
}

// n is the number of placed parts and m the limit from the ship row, or 0 without a row. With n =
// 3 and m = 5 both buttons show and the text reads 3/5; at n = 5 the add button is hidden, and at
// n = 0 only the add button shows.
void MenuShipModifyOutput::OnPartsListChange() {
    auto record = ShipCustomize::_CurrentCustomizeData;
    int n = record ? int(record->_parts.size()) : 0;
    auto row = ShipModel::GetShip(_shipId);
    int m = row ? row->_maxCustomPartsCount : 0;
    if (_btnSelectParts) _btnSelectParts->SetActive(n > 0);
    if (n > 0) {
        if (_btnAddParts) _btnAddParts->SetActive(n < m);
        if (_tPartsQuantity)
            _tPartsQuantity->SetText("<color=yellow>" + std::to_string(n) + "</color>/" + std::to_string(m));
    } else {
        if (_btnAddParts) _btnAddParts->SetActive(true);
        if (_tPartsQuantity) _tPartsQuantity->SetText("<color=yellow>0</color>/" + std::to_string(m));
    }
}

void MenuShipModifyOutput::OnButtonAddParts() {
    auto* menus = MenuManager::Instance();
    auto* modal = menus ? menus->OpenMenu<ModalCustomizePartsList>("ModalCustomizePartsList") : nullptr;
    if (!modal) return;
    // The choice arrives later through the modal, so the callback holds a Ref and tests it instead
    // of relying on a bare this.
    engine::Ref<MenuShipModifyOutput> self(this);
    modal->Init([self](const std::string& partsId) {
        if (self) self->CallbackPartsSelect(partsId);
    });
}

void MenuShipModifyOutput::OnButtonSelectParts() {
    FsmEntity::SendEvent("SELECT_PARTS");
}

void MenuShipModifyOutput::CallbackPartsSelect(const std::string& partsId) {
    if (partsId.empty()) return;
    auto part = ShipCustomize::AppendNewPart(partsId);
    if (!part) return;
    // Set before ADD is sent, so the new part is already the current one when the event is
    // handled.
    ShipCustomize::_CurrentPartsUID = part->_uId;
    FsmEntity::SendEvent("ADD");
}

void MenuShipModifyOutput::StateChange(const std::string& menuState) {
    MenuImmediatly<MenuShipModifyOutput>::StateChange(menuState);
    _controlState.Select(menuState == "add" ? 1 : menuState == "select" ? 2 : 0);
}

void MenuShipModifyOutput::BeginDragEvent(const std::string&, engine::PointerEventData&) {}

void MenuShipModifyOutput::DragEvent(const std::string&, engine::PointerEventData& data) {
    // Each event moves the velocity halfway to the new drag, with the axes swapped so that a
    // sideways drag feeds the first axis's neighbour, y. From zero, a delta of (10, 0) gives (0,
    // 5), and the same delta again gives (0, 7.5).
    _lerpDragSpin += (glm::vec2(data.delta.y, data.delta.x) - _lerpDragSpin) * 0.5f;
    if (_dragSpin) _dragSpin->SetVelocity(_lerpDragSpin);
}

void MenuShipModifyOutput::EndDragEvent(const std::string&, engine::PointerEventData&) {}

void MenuShipModifyOutput::OnButtonCancel() {
    auto record = ShipCustomize::GetShipCustomize(_shipId);
    // The record is fetched anew and compared with the copy taken at the start; if they match
    // there is nothing to lose, and cancel leaves like back without asking.
    if (UnitData::IsMatch(record.get(), _shipCustomInfoOriginal.get())) {
        OnBackEvent();
        return;
    }
    engine::Ref<MenuShipModifyOutput> self(this);
    EditCancelPrompt::Ask("parts editor", [self] {
        if (self) self->CallbackCancel();
    });
}

void MenuShipModifyOutput::CallbackCancel() {
    auto user = UserData::Instance;
    std::shared_ptr<UnitData> design;
    if (user && user->CheckUnitData(_shipId, design) && _shipCustomInfoOriginal) {
        design->_partList = _shipCustomInfoOriginal;
        // The shared record and the outfit may still hold the edited record. Both are pointed at
        // the restored one before PartsUpdate, and only when the shared design is the one edited
        // here.
        if (ShipCustomize::_CurrentShip == _shipId) {
            ShipCustomize::_CurrentCustomizeData = design->_partList;
            if (auto* outfit = ShipCustomize::_CurrentOutfit.get()) {
                outfit->_customInfo = design->_partList;
                outfit->PartsUpdate();
            }
        }
        // The record now on the design is the kept copy itself: a later edit takes a new one.
        _shipCustomInfoOriginal = Utility::Clone(design->_partList);
    }
    // Reached even when nothing could be restored, so a confirmed cancel still sends EXIT.
    OnBackEvent();
}

void MenuShipModifyOutput::OnBackEvent() {
    _isInEditing = false;
    FsmEntity::SendEvent("EXIT");
}

}  // namespace QXPackage::Vorlane
