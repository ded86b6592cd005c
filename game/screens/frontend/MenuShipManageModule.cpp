/*
 * Keeps the module tab in step with the ship selected in the hangar's list: a change of selection
 * looks up the design and redraws the details and the module grid. The select button stores the
 * chosen id and sends SELECT.
 */
#include "game/screens/frontend/MenuShipManageModule.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "framework/QXAction.h"
#include "game/data/UnitData.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/MenuOwendShipList.h"
#include "game/screens/frontend/UIModuleGrid.h"
#include "game/screens/frontend/UIShipDetailInfo.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuShipManageModule) {
    type.BaseType<Menu>();
    type.Method("OnButtonSelectShip", &MenuShipManageModule::OnButtonSelectShip);
}

void MenuShipManageModule::OnOwnedShipSelectChange(const std::string& shipId) {
    engine::Log::Info("ship selected " + shipId);
    _CurrentShip = shipId;
    // Cleared before the lookup, so that without UserData the grid is not given the previous
    // ship's design.
    _CurrentShipData = nullptr;
    if (UserData::Instance) UserData::Instance->CheckUnitData(shipId, _CurrentShipData);
    UpdateUI();
}

void MenuShipManageModule::UpdateUI() {
    // The details follow the list's shared selection, while the grid uses the design looked up
    // last.
    if (_uiInfo) _uiInfo->Init(MenuOwendShipList::_SelectedShipId());
    if (_moduleGrid) _moduleGrid->Init(_CurrentShipData);
}

void MenuShipManageModule::OnButtonSelectShip() {
    _CurrentShip = MenuOwendShipList::_SelectedShipId();
    FsmEntity::SendEvent("SELECT");
}

}  // namespace QXPackage::Vorlane
