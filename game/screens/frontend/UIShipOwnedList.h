// A plain list of the player's designs to embed in a screen: sorted by id, no
// filter and no shared selection; a tap moves the mark and tells the callback.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/IScrollDataSource.h"
#include "framework/ui/UIScrollListVertical.h"

namespace QXPackage::Vorlane {

class UIShipOwnedList : public engine::Behaviour, public IScrollDataSource {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.UIShipOwnedList";

    UIScrollListVertical _scroll;
    engine::Ref<engine::RectTransform> _aSelect;
    int _selectedIndex = 0;
    glm::vec2 _cellSize{300, 96};
    std::function<void(const std::string&)> _selectCallback;
    std::vector<std::string> _shipList;

    // The id at the selected index; "" when the list is empty or the index is outside it.
    std::string _selectedShipID();

    void Awake() override;
    void OnEnable() override;
    void Init(std::function<void(const std::string&)> selectCallback) {
        _selectCallback = std::move(selectCallback);
    }
    std::vector<std::string> MakeShipList();
    void UpdateUI();

    int GetItemCount() override { return int(_shipList.size()); }
    void AddCell(IScrollCell* cell, int index) override;
    void RemoveCell(IScrollCell* cell) override { (void)cell; }
    glm::vec2 GetCellSize(int index) override {
        (void)index;
        return _cellSize;
    }
    bool IsFixedCellSize() override { return true; }
    void CellSelected(IScrollCell* cell) override;
    int GetSelectedCellIndex() override { return _selectedIndex; }
    engine::RectTransform* GetSelectMark() override { return _aSelect.get(); }

    template <class V>
    void Fields(V& v) {
        v("_scroll", _scroll);
        v("_aSelect", _aSelect);
        v("_cellSize", _cellSize);
    }
};

}  // namespace QXPackage::Vorlane
