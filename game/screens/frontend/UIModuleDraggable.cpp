/*
 * Lets one grid cell act for whichever fitted module covers it, even when that module's origin
 * lies in another cell. A tap resolves the covering module on the shared current design, opens the
 * modal for its row, and the modal's answer comes back through CallbackModule.
 */
#include "game/screens/frontend/UIModuleDraggable.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/MenuManager.h"
#include "game/data/GameCoreState.h"
#include "game/data/ModuleModel.h"
#include "game/data/ShipModel.h"
#include "game/data/UnitData.h"
#include "game/screens/frontend/MenuShipManageModule.h"
#include "game/screens/frontend/ModalModule.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIModuleDraggable) {
    type.Method("OnButtonSelectOnDragField", &UIModuleDraggable::OnButtonSelectOnDragField);
}

// The cell index runs row by row, so with a grid 4 wide index 6 becomes x = 6 % 4 = 2, y = 6 / 4 =
// 1. The width check must come first, because both operations divide by it.
std::shared_ptr<ModuleData> UIModuleDraggable::CoveringModule() const {
    auto design = MenuShipManageModule::_CurrentShipData;
    auto row = design ? design->_Model() : nullptr;
    if (!row || row->_size.x <= 0 || _slotIndex < 0) return nullptr;
    return design->GetModuleOverlapAt(_slotIndex % row->_size.x, _slotIndex / row->_size.x);
}

void UIModuleDraggable::OnButtonSelectOnDragField() {
    engine::Log::Info("---Select---");
    auto module = CoveringModule();
    auto row = module ? module->_Model() : nullptr;
    if (!row) return;
    auto* menus = MenuManager::Instance();
    ModalModule* modal = menus ? menus->OpenMenu<ModalModule>("ModalModule") : nullptr;
    if (!modal) return;
    // The modal answers later, so the callback holds a Ref and tests it before calling back.
    engine::Ref<UIModuleDraggable> self(this);
    modal->Init(row, [self](int type) {
        if (self) self->CallbackModule(type);
    });
}

// Only a negative type removes the module. The module is looked up again here because the design
// may have changed while the modal was open.
void UIModuleDraggable::CallbackModule(int type) {
    if (type >= 0) return;
    auto design = MenuShipManageModule::_CurrentShipData;
    auto module = CoveringModule();
    if (!design || !module) return;
    design->DeequipmentModule(module);
    if (auto core = GameCoreState::Instance()) core->_isUserDataChanged = true;
}

std::any UIModuleDraggable::GetItemObject() {
    return engine::Ref<UIModuleDraggable>(this);
}

engine::ScrollRect* UIModuleDraggable::GetScrollUI() {
    return sceneObject() ? sceneObject()->GetComponentInParent<engine::ScrollRect>() : nullptr;
}

}  // namespace QXPackage::Vorlane
