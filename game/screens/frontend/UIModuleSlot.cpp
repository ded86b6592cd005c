/*
 * Shows one grid position in one of three states and offers the module fitted there for dragging
 * or removal. The grid calls Init with the module at this position, or null; Init resolves its row
 * and UpdateUI picks the state. Removal runs from a tap through the modal to CallbackModule, which
 * changes the shared current design.
 */
#include "game/screens/frontend/UIModuleSlot.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/MenuManager.h"
#include "game/data/GameCoreState.h"
#include "game/data/ModuleModel.h"
#include "game/data/Rows.h"
#include "game/data/UnitData.h"
#include "game/screens/frontend/MenuShipManageModule.h"
#include "game/screens/frontend/ModalModule.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIModuleSlot) {
    type.Method("OnButtonSelect", &UIModuleSlot::OnButtonSelect);
}

void UIModuleSlot::Init(std::shared_ptr<ModuleData> moduleData, int posX, int posY) {
    _data = std::move(moduleData);
    _posX = posX;
    _posY = posY;
    // _data and _model are set together, so a null module also clears the row of the previous one.
    _model = _data ? RequireRow<ModuleModel>(_data->_moduleID) : nullptr;
    UpdateUI();
}

void UIModuleSlot::UpdateUI() {
    if (!_data || !_model) {
        if (_aSize) _aSize->sizeDelta = {_unitSize, _unitSize};
        auto design = MenuShipManageModule::_CurrentShipData;
        // Coverage is asked of the current design in MenuShipManageModule; without one, the cell
        // shows as empty.
        bool covered = design && design->GetOverlapModule(_posX, _posY, nullptr);
        _state.Select(covered ? 2 : 1);
        return;
    }
    _state.Select(0);
    if (_icon) _icon->sprite = _model->_iconInstall;
    // A 2 by 1 module with unit size 200 becomes 400 by 200, spreading over its neighbour.
    if (_aSize) _aSize->sizeDelta = {_unitSize * float(_model->_size.x), _unitSize * float(_model->_size.y)};
}

void UIModuleSlot::OnButtonSelect() {
    if (!_data || !_model) return;
    auto* menus = MenuManager::Instance();
    ModalModule* modal = menus ? menus->OpenMenu<ModalModule>("ModalModule") : nullptr;
    if (!modal) return;
    engine::Ref<UIModuleSlot> self(this);
    modal->Init(_model, [self](int type) {
        if (self) self->CallbackModule(type);
    });
}

void UIModuleSlot::CallbackModule(int type) {
    // Zero and positive answers leave the design unchanged.
    if (type >= 0) return;
    auto design = MenuShipManageModule::_CurrentShipData;
    if (!design || !_data) return;
    design->DeequipmentModule(_data);
    if (auto core = GameCoreState::Instance()) core->_isUserDataChanged = true;
}

}  // namespace QXPackage::Vorlane
