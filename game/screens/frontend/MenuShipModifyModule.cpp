/*
 * Edits the module list of the design named by MenuShipManageModule::_CurrentShip directly on the
 * player's data. OnEnable keeps the list as it was, gives the design cloned modules to work on and
 * fills the module list and the grid. Back ends the edit with the changes in place; cancel
 * compares the two lists and, if they differ and the player agrees, puts the kept one back.
 */
#include "game/screens/frontend/MenuShipModifyModule.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "framework/Utility.h"
#include "game/data/GameCoreState.h"
#include "game/data/ModuleData.h"
#include "game/data/ShipModel.h"
#include "game/data/UIGridElement.h"
#include "game/data/UnitData.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/EditCancelPrompt.h"
#include "game/screens/frontend/MenuShipManageModule.h"
#include "game/screens/frontend/UIModuleGrid.h"
#include "game/screens/frontend/UIShipCamapatibleModuleList.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuShipModifyModule) {
    type.BaseType<Menu>();
    type.Method("OnButtonCancel", &MenuShipModifyModule::OnButtonCancel);
    type.Method("OnBackEvent", &MenuShipModifyModule::OnBackEvent);
}

namespace {

// Clones each module instead of copying the pointers; with shared modules, an edit on the design
// would change the kept list as well.
std::vector<std::shared_ptr<ModuleData>> CloneList(const std::vector<std::shared_ptr<ModuleData>>& list) {
    std::vector<std::shared_ptr<ModuleData>> copy;
    copy.reserve(list.size());
    for (const auto& module : list) copy.push_back(Utility::Clone(module));
    return copy;
}

}  // namespace

void MenuShipModifyModule::OnEnable() {
    if (auto core = GameCoreState::Instance()) core->_isUserDataChanged = true;
    const std::string& id = MenuShipManageModule::_CurrentShip;
    auto user = UserData::Instance;
    _data = user ? user->GetSpaceship(id) : nullptr;
    // Assigned before the null check, so a design that is not found also clears the shared
    // pointer.
    MenuShipManageModule::_CurrentShipData = _data;
    if (!_data) {
        engine::Log::Warning("module editor: the player has no design '" + id + "'");
        return;
    }
    // A kept list of another design would be written onto this one by a cancel.
    if (!_isInEditing || _originalShipId != id) {
        _isInEditing = true;
        _originalShipId = id;
        // The original objects go to the kept list and the design works on the clones, so a cancel
        // returns the very same modules.
        _moduleDataOriginal = _data->_moduleList;
        _data->_moduleList = CloneList(_moduleDataOriginal);
    }
    _model = _data->_Model();
    if (!_model) {
        engine::Log::Warning("module editor: the design '" + id + "' has no class row");
        return;
    }
    if (_moduleList) _moduleList->Init(_model);
    if (_gridElement) _gridElement->Init({_model->_size.x, _model->_size.y});
    if (_moduleGrid) _moduleGrid->Init(_data);
}

void MenuShipModifyModule::OnBackEvent() {
    // Ending the edit makes the next OnEnable take a new snapshot, even for the same design.
    _isInEditing = false;
    FsmEntity::SendEvent("BACK");
}

void MenuShipModifyModule::OnButtonCancel() {
    if (!_data || UnitData::IsMatch(&_data->_moduleList, &_moduleDataOriginal)) {
        OnBackEvent();
        return;
    }
    engine::Ref<MenuShipModifyModule> self(this);
    EditCancelPrompt::Ask("module editor", [self] {
        if (self) self->CallbackCancel();
    });
}

void MenuShipModifyModule::CallbackCancel() {
    if (_data) {
        _data->_moduleList = _moduleDataOriginal;
        // The list was replaced as a whole, so the cost has to be brought in line with the
        // restored modules.
        _data->UpdateCost();
    }
    OnBackEvent();
}

}  // namespace QXPackage::Vorlane
