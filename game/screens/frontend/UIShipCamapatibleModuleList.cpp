/*
 * Builds the sorted, filtered rows and feeds them to the scroll list as its data source. Init
 * takes the ship model, resets the filter and subscribes to module purchases, and OnDisable ends
 * that subscription. Filter taps and purchases both end in UpdateUI, which lets MakeList rebuild
 * _list if the filter changed, before the scroll is initialised from it.
 */
#include "game/screens/frontend/UIShipCamapatibleModuleList.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/data/GameState.h"
#include "game/data/ModuleModel.h"
#include "game/data/ShipModel.h"
#include "game/data/UserData.h"
#include "game/screens/frontend/UIModuleModelSlot.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIShipCamapatibleModuleList) {
    type.Method("OnButtonFilter", &UIShipCamapatibleModuleList::OnButtonFilter);
}

namespace {

// Used for both += and -=, so that the removal names the same object and method as the
// subscription.
QXListener<> PurchaseListener(UIShipCamapatibleModuleList* list) {
    return QXListener<>(list, &UIShipCamapatibleModuleList::UpdateUI);
}

bool Owned(const ModuleModel& row) {
    auto user = UserData::Instance;
    return user && user->IsPurchasedModule(row.id);
}

}  // namespace

void UIShipCamapatibleModuleList::OnDisable() {
    if (!_isInited) return;
    GameState::_OnNewModulePurchased -= PurchaseListener(this);
    _isInited = false;
}

void UIShipCamapatibleModuleList::Init(std::shared_ptr<ShipModel> model) {
    _filterType = 0;
    _scroll.SetDataSource(this);
    _model = std::move(model);
    // Forced, because the ship model may have changed while the filter stayed at 0.
    MakeList(true);
    UpdateUI();
    if (_effPurchase) _effPurchase->sceneObject()->SetActive(false);
    if (!_isInited) {
        _isInited = true;
        GameState::_OnNewModulePurchased += PurchaseListener(this);
    }
}

const std::vector<std::shared_ptr<ModuleModel>>& UIShipCamapatibleModuleList::MakeList(bool forcedMake) {
    // After a purchase the filter is unchanged, so the old order is returned and the bought module
    // keeps its place.
    if (!forcedMake && _oldFilterType == _filterType) return _list;
    _oldFilterType = _filterType;
    std::vector<std::shared_ptr<ModuleModel>> rows;
    if (_model) rows = ModuleModel::GetModuleCompatibleList(_model->_type);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        bool ownedA = Owned(*a), ownedB = Owned(*b);
        if (ownedA != ownedB) return ownedA;
        int orderA = ModuleModel::ModuleTypeOrder(a->_type), orderB = ModuleModel::ModuleTypeOrder(b->_type);
        if (orderA != orderB) return orderA < orderB;
        return a->id < b->id;
    });
    // A filter outside 0 to 6 matches neither branch and leaves _list as it was.
    if (_filterType == 0) {
        _list = std::move(rows);
    } else if (_filterType >= 1 && _filterType <= 6) {
        // Each filter covers ten kind values: filter 2 gives low 20 and high 30, so kinds 20 to 29
        // pass.
        int low = _filterType * 10, high = low + 10;
        _list.clear();
        for (auto& row : rows) {
            int kind = int(row->_type);
            if (kind >= low && kind < high) _list.push_back(row);
        }
    }
    return _list;
}

void UIShipCamapatibleModuleList::UpdateUI() {
    MakeList(false);
    _scroll.Initialize();
    if (_filterState) _filterState->Select(_filterType);
}

void UIShipCamapatibleModuleList::OnButtonFilter(int filterIndex) {
    _filterType = filterIndex;
    UpdateUI();
}

void UIShipCamapatibleModuleList::AddCell(IScrollCell* cell, int index) {
    auto* slot = dynamic_cast<UIModuleModelSlot*>(cell);
    if (!slot || index < 0 || index >= int(_list.size())) return;
    slot->Init(_list[size_t(index)], this);
}

glm::vec2 UIShipCamapatibleModuleList::GetCellSize(int index) {
    if (index < 0 || index >= int(_list.size())) return {760, 200};
    // Rows not owned are 150 taller, so a purchase changes the cell's height as well as its
    // content.
    return Owned(*_list[size_t(index)]) ? glm::vec2(760, 200) : glm::vec2(760, 350);
}

void UIShipCamapatibleModuleList::CellSelected(IScrollCell* cell) {
    if (!_effPurchase) return;
    auto* slot = dynamic_cast<UIModuleModelSlot*>(cell);
    auto* rt = slot ? slot->GetComponent<engine::RectTransform>() : nullptr;
    engine::SceneObject* eff = _effPurchase->sceneObject();
    // Off and on again, so an effect still active from an earlier selection starts over.
    eff->SetActive(false);
    eff->SetActive(true);
    if (rt) _effPurchase->anchoredPosition = rt->anchoredPosition;
}

}  // namespace QXPackage::Vorlane
