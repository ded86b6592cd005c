/*
 * Shows one module of a bundle at a time. Init copies the ids, sets up the tabs once and draws the
 * first module; a tab press afterwards only changes _selectIndex and redraws the details. Tab
 * icons and owned marks are therefore not refreshed by a press.
 */
#include "game/screens/frontend/ModalModuleList.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/MenuManager.h"
#include "game/data/ModuleModel.h"
#include "game/data/Rows.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/ModalModule.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(ModalModuleList) {
    type.BaseType<Menu>();
    type.Method("OnButtonTabSelect", &ModalModuleList::OnButtonTabSelect);
    type.Method("OnBackEvent", &ModalModuleList::OnBackEvent);
}

namespace {

// Without user data every module counts as not owned.
bool Owned(const std::string& id) {
    auto user = UserData::Instance;
    return user && user->IsPurchasedModule(id);
}

std::shared_ptr<ModuleModel> Row(const std::string& id) {
    return RequireRow<ModuleModel>(id);
}

}  // namespace

void ModalModuleList::Init(const std::vector<std::string>& moduleIds) {
    _selectIndex = 0;
    _moduleIds = moduleIds;
    MakeTabs();
    UpdateUI();
}

// Walks the tab buttons rather than the ids: with three ids and five buttons, tabs 3 and 4 are
// switched off, and ids beyond the last button get no tab. The icon and owned lists may be shorter
// than the button list, hence their own bounds checks.
void ModalModuleList::MakeTabs() {
    for (size_t i = 0; i < _tabBtns.size(); ++i) {
        bool used = i < _moduleIds.size();
        if (_tabBtns[i]) _tabBtns[i]->SetActive(used);
        if (!used) continue;
        auto row = Row(_moduleIds[i]);
        if (i < _tabIcons.size() && _tabIcons[i]) _tabIcons[i]->sprite = row ? row->_icon : nullptr;
        if (i < _oDeveloppedList.size() && _oDeveloppedList[i])
            _oDeveloppedList[i]->SetActive(Owned(_moduleIds[i]));
    }
}

void ModalModuleList::UpdateUI() {
    _tabState.Select(_selectIndex);
    // The tab state has already changed here, so an empty bundle or an index out of range leaves
    // the details as they were. The sign is checked before the cast to size_t, which would turn -1
    // into a huge index.
    if (_selectIndex < 0 || _selectIndex >= int(_moduleIds.size())) return;
    const std::string& id = _moduleIds[size_t(_selectIndex)];
    auto row = Row(id);
    if (!row) return;
    if (_icon) _icon->sprite = row->_icon;
    if (_tName) _tName->SetText(row->GetName());
    if (_tDesc) _tDesc->SetText(row->GetDescFull());
    ModalModule::DrawCosts(*row, _oEnergyUse.get(), _tEnergyUse, _oAddesCost.get(), _tAddedProdPoints,
                           _tAddedGas);
    if (_oDevelopped) _oDevelopped->SetActive(Owned(id));
}

void ModalModuleList::OnButtonTabSelect(int index) {
    _selectIndex = index;
    UpdateUI();
}

void ModalModuleList::OnBackEvent() {
    if (auto* menus = MenuManager::Instance()) menus->CloseMenu<ModalModuleList>(sceneObject());
}

}  // namespace QXPackage::Vorlane
