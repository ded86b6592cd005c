/*
 * Draws the tabs and the chosen design in one pass. Init and each tab press set _selectIndex and
 * call UpdateUI, which refreshes every tab's visibility, icon and owned mark before handing the
 * selected id to _uiInfo. Ownership is thus read again on each press.
 */
#include "game/screens/frontend/ModalUnitInfoList.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/MenuManager.h"
#include "game/data/Rows.h"
#include "game/data/ShipModel.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(ModalUnitInfoList) {
    type.BaseType<Menu>();
    type.Method("OnButtonTab", &ModalUnitInfoList::OnButtonTab);
    type.Method("OnBackEvent", &ModalUnitInfoList::OnBackEvent);
}

void ModalUnitInfoList::Init(const std::vector<std::string>& shipIds) {
    _shipIds = shipIds;
    _selectIndex = 0;
    UpdateUI();
}

void ModalUnitInfoList::UpdateUI() {
    auto user = UserData::Instance;
    // Buttons without a design are switched off: two designs and four buttons leave tabs 2 and 3
    // hidden.
    for (size_t i = 0; i < _btns.size(); ++i)
        if (_btns[i]) _btns[i]->SetActive(i < _shipIds.size());
    for (size_t i = 0; i < _shipIds.size(); ++i) {
        // The mark and icon lists may be shorter than the id list, so each has its own bounds
        // check. Without user data no design counts as owned.
        if (i < _oDevelopped.size() && _oDevelopped[i])
            _oDevelopped[i]->SetActive(user && user->IsPurchasedShip(_shipIds[i]));
        if (i < _listIcons.size() && _listIcons[i]) {
            auto row = RequireRow<ShipModel>(_shipIds[i]);
            _listIcons[i]->sprite = row ? row->Icon() : nullptr;
            // A design without its art shows the tab's number instead of a blank square.
            _listIcons[i]->sceneObject()->SetActive(bool(_listIcons[i]->sprite));
        }
    }
    _tabState.Select(_selectIndex);
    // An empty list is accepted silently, while a bad index into a filled list is logged. Either
    // way _uiInfo keeps what it showed before.
    if (_selectIndex < 0 || _selectIndex >= int(_shipIds.size())) {
        if (!_shipIds.empty())
            engine::Log::Warningf("ship details: no design at tab {} of {}", _selectIndex, _shipIds.size());
        return;
    }
    if (_uiInfo) _uiInfo->Init(_shipIds[size_t(_selectIndex)]);
}

void ModalUnitInfoList::OnButtonTab(int index) {
    _selectIndex = index;
    UpdateUI();
}

void ModalUnitInfoList::OnBackEvent() {
    if (auto* menus = MenuManager::Instance()) menus->CloseMenu<ModalUnitInfoList>(sceneObject());
}

}  // namespace QXPackage::Vorlane
