/*
 * Shows the stats of the design selected in the owned-ship list and, on the main button, passes
 * its id to ShipCustomize and sends SELECT.
 */
#include "game/screens/frontend/MenuShipManageOutfit.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "framework/QXAction.h"
#include "game/screens/frontend/MenuOwendShipList.h"
#include "game/screens/frontend/UIShipDetailInfo.h"
#include "game/units/ShipCustomize.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuShipManageOutfit) {
    type.BaseType<Menu>();
    type.Method("OnButtonSelectShip", &MenuShipManageOutfit::OnButtonSelectShip);
}

void MenuShipManageOutfit::OnOwnedShipSelectChange(const std::string& shipId) {
    engine::Log::Info("ship selected " + shipId);
    UpdateUI();
}

void MenuShipManageOutfit::UpdateUI() {
    if (_uiInfo) _uiInfo->Init(MenuOwendShipList::_SelectedShipId());
}

void MenuShipManageOutfit::OnButtonSelectShip() {
    // The id is stored before the event goes out, because MenuShipModifyOutput reads it in
    // OnEnable to choose the design it edits.
    ShipCustomize::_CurrentShip = MenuOwendShipList::_SelectedShipId();
    FsmEntity::SendEvent("SELECT");
}

}  // namespace QXPackage::Vorlane
