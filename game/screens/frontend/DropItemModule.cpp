/*
 * Fits a new module into the current ship design or moves one already fitted, depending on the
 * type of the carried item. DropItemAction turns the cell index into grid coordinates, unpacks the
 * payload and calls the matching method. Both placing rules work in the same order: check the
 * bounds, take off what lies under the new footprint, then place.
 */
#include "game/screens/frontend/DropItemModule.h"

#include <any>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "game/data/GameState.h"
#include "game/data/ModuleModel.h"
#include "game/data/ShipModel.h"
#include "game/data/UnitData.h"
#include "game/screens/frontend/DragItemManager.h"
#include "game/screens/frontend/MenuShipManageModule.h"
#include "game/screens/frontend/UIModuleDraggable.h"

namespace QXPackage::Vorlane {

namespace {

// Takes off every module the footprint at (x, y) covers, except one.
void ClearFootprint(UnitData& design, int x, int y, Point size, const std::shared_ptr<ModuleData>& except) {
    std::vector<std::shared_ptr<ModuleData>> partly;
    for (auto& covered : design.GetOverlapModuleList(x, y, size.x, size.y, except, partly))
        design.DeequipmentModule(covered);
}

}  // namespace

void DropItemModule::HideMarks() {
    // Either mark may be left unassigned.
    if (_oDropActiveMark) _oDropActiveMark->SetActive(false);
    if (_oDropDeactiveMark) _oDropDeactiveMark->SetActive(false);
}

void DropItemModule::OnEnable() {
    DropItem::OnEnable();
    HideMarks();
}

void DropItemModule::OnDragItemRelease() {
    HideMarks();
}

bool DropItemModule::InsertModule(UnitData& design, int x, int y, const ModuleModel& model) {
    // Checked before anything is taken off, so a footprint that does not fit leaves the design as
    // it was.
    if (!design.IsInArea(x, y, model._size.x, model._size.y)) return false;
    // No module is spared: a new one has no earlier place of its own on the grid.
    ClearFootprint(design, x, y, model._size, nullptr);
    design.EquipmentModule(model, x, y);
    return true;
}

bool DropItemModule::MoveModule(UnitData& design, int x, int y, const std::shared_ptr<ModuleData>& module) {
    auto row = module ? module->_Model() : nullptr;
    if (!row || !design.IsInArea(x, y, row->_size.x, row->_size.y)) return false;
    // The moving module is excepted, otherwise shifting it by one cell would take it off for
    // overlapping its own old place.
    ClearFootprint(design, x, y, row->_size, module);
    // The module stays fitted and just its coordinates change, so the list change is raised here
    // by hand.
    module->_coordinates = Point(x, y);
    engine::Log::Info("mt " + module->_moduleID);
    GameState::_OnShipModuleListChange.Raise(&design);
    return true;
}

void DropItemModule::InsertModule(int x, int y, const ModuleModel& model) {
    // With no current design the call does nothing.
    if (auto design = MenuShipManageModule::_CurrentShipData) InsertModule(*design, x, y, model);
}

void DropItemModule::MoveModule(int x, int y, const std::shared_ptr<ModuleData>& module) {
    if (auto design = MenuShipManageModule::_CurrentShipData) MoveModule(*design, x, y, module);
}

void DropItemModule::DropItemAction() {
    // Stays at -1 when there is no slot or ship; the bounds check in the placing methods then
    // receives -1.
    int x = -1, y = -1;
    auto design = MenuShipManageModule::_CurrentShipData;
    auto ship = design ? design->_Model() : nullptr;
    if (_slotIndex >= 0 && ship && ship->_size.x > 0) {
        // On a ship 6 cells wide, slot 15 is x 3, y 2.
        x = _slotIndex % ship->_size.x;
        y = _slotIndex / ship->_size.x;
    }
    Audio::PlayOneShot("assign");
    if (!_dm) return;
    // The any_cast pointers below point into this local, so it must outlive their use.
    std::any payload = _dm->Payload();
    if (_dm->_itemType == "moduleModel") {
        if (auto* model = std::any_cast<std::shared_ptr<ModuleModel>>(&payload); model && *model)
            InsertModule(x, y, **model);
    } else if (_dm->_itemType == "module") {
        auto* handle = std::any_cast<engine::Ref<UIModuleDraggable>>(&payload);
        auto module = handle && *handle ? (*handle)->CoveringModule() : nullptr;
        if (module) MoveModule(x, y, module);
    }
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::DropItemModule) {
    type.BaseType<QXPackage::Vorlane::DropItem>();
}
