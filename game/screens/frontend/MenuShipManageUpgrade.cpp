/*
 * Raises the level of the design selected in the owned-ship list against a payment from the
 * wallet. A selection change refreshes the shared id and unit data and redraws the stats. The
 * button looks up the design and its row, prices the next level and charges the wallet; only after
 * that do the level, the panel and the changed flag follow.
 */
#include "game/screens/frontend/MenuShipManageUpgrade.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "framework/QXAction.h"
#include "framework/Wallet.h"
#include "game/data/GameCoreState.h"
#include "game/data/ShipModel.h"
#include "game/data/UnitData.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/MenuOwendShipList.h"
#include "game/screens/frontend/UIShipDetailInfo.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuShipManageUpgrade) {
    type.BaseType<Menu>();
    type.Method("OnButtonSelectShip", &MenuShipManageUpgrade::OnButtonSelectShip);
}

void MenuShipManageUpgrade::OnOwnedShipSelectChange(const std::string& shipId) {
    engine::Log::Info("ship selected " + shipId);
    _CurrentShip = shipId;
    // Cleared first, so that without user data the previous design's data does not stay behind.
    _CurrentShipData = nullptr;
    if (UserData::Instance) UserData::Instance->CheckUnitData(shipId, _CurrentShipData);
    UpdateUI();
}

void MenuShipManageUpgrade::UpdateUI() {
    if (_uiInfo) _uiInfo->Init(MenuOwendShipList::_SelectedShipId());
}

void MenuShipManageUpgrade::OnButtonSelectShip() {
    _CurrentShip = MenuOwendShipList::_SelectedShipId();
    auto design = UserData::Instance ? UserData::Instance->GetSpaceship(_CurrentShip) : nullptr;
    auto row = design ? ShipModel::GetShip(design->_type, design->_no) : nullptr;
    if (!design || !row) {
        engine::Log::Warningf("upgrade: no owned design or row '{}'", _CurrentShip);
        return;
    }
    // The price is taken at the level before the raise: a design at level 3 pays GetLevelUpCost(3)
    // and becomes level 4.
    Cost cost = row->GetLevelUpCost(design->_level);
    engine::Log::Infof("우주선 업글!!(Lv.{}) - {}", design->_level, cost.ToString(false, false));
    if (cost._type == CostType::NotAvailable) return;
    auto wallet = Wallet::Instance;
    if (!wallet) return;
    // A failed charge offers the credit shop for the same cost and returns with the level
    // unchanged.
    if (!wallet->ConsumeCredit(std::vector<Cost>{cost})) {
        wallet->PopCreditShopModal(std::vector<Cost>{cost});
        return;
    }
    design->_level += 1;
    UpdateUI();
    if (_effUpgrade) _effUpgrade->Emit(1);
    Audio::PlayOneShot("develop");
    if (auto core = GameCoreState::Instance()) core->_isUserDataChanged = true;
}

}  // namespace QXPackage::Vorlane
