// The module editor's list of the modules that fit the edited design's ship
// class: owned ones first, then by module kind and id, filtered by kind
// (0 all, 1 attack, 2 defence, 3 hit points, 4 movement, 5 energy, 6 shipyard).
// A purchase redraws every cell in place; the order is rebuilt at the next
// filter change or opening.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/IScrollDataSource.h"
#include "framework/ui/Tab.h"
#include "framework/ui/UIScrollListVertical.h"

namespace QXPackage::Vorlane {

class ModuleModel;
class ShipModel;

class UIShipCamapatibleModuleList : public engine::Behaviour, public IScrollDataSource {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIShipCamapatibleModuleList";

    UIScrollListVertical _scroll;
    int _filterType = 0;
    std::shared_ptr<ShipModel> _model;
    engine::Ref<Tab> _filterState;
    std::vector<std::shared_ptr<ModuleModel>> _list;
    engine::Ref<engine::RectTransform> _effPurchase;
    int _oldFilterType = -1;
    bool _isInited = false;

    void OnDisable() override;

    void Init(std::shared_ptr<ShipModel> model);
    const std::vector<std::shared_ptr<ModuleModel>>& MakeList(bool forcedMake);
    void UpdateUI();
    void OnButtonFilter(int filterIndex);

    int GetItemCount() override { return int(_list.size()); }
    void AddCell(IScrollCell* cell, int index) override;
    void RemoveCell(IScrollCell* cell) override { (void)cell; }
    glm::vec2 GetCellSize(int index) override;
    bool IsFixedCellSize() override { return false; }
    void CellSelected(IScrollCell* cell) override;
    int GetSelectedCellIndex() override { return -1; }
    engine::RectTransform* GetSelectMark() override { return nullptr; }

    template <class V>
    void Fields(V& v) {
        v("_scroll", _scroll);
        v("_filterState", _filterState);
        v("_effPurchase", _effPurchase);
    }
};

}  // namespace QXPackage::Vorlane
