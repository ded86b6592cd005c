// The hangar's left column: the player's designs in a scrolling list with a
// type filter. Its selection is shared by every hangar screen through the two
// statics; it survives closing the hangar for the life of the process.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "framework/QXAction.h"
#include "framework/ui/IScrollDataSource.h"
#include "framework/ui/MenuWithTween.h"
#include "framework/ui/TabGroupValue.h"
#include "framework/ui/UIScrollListVertical.h"
#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

class MenuOwendShipList : public MenuWithTween<MenuOwendShipList>, public IScrollDataSource {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuOwendShipList";

    static inline std::string _selectedShipId;
    static inline QXAction<std::string> _OnSelectedShipChange;

    UIScrollListVertical _scroll;
    engine::Ref<engine::RectTransform> _aSelect;
    int _selectedIndex = -1;
    glm::vec2 _cellSize{300, 96};
    int _filterType = 0;
    TabGroupValue _filterState;
    std::function<void(const std::string&)> _selectCallback;
    std::vector<std::string> _shipList;

    // The shared selection; when none is kept yet, the first owned design by id.
    static std::string _SelectedShipId();
    // The id at the selected index, or "" when the index is -1 or out of the list.
    std::string _selectedShipID();

    // Whether a design of that type passes filter button `filterType` (0 to 6).
    static bool PassesFilter(int filterType, ShipType type);

    void OnCreate() override;
    void OnEnable() override;
    std::vector<std::string> MakeShipList();
    void OnButtonCategory(int filterIndex);
    // A button's text argument: the filter number.
    void OnButtonCategory(const std::string& filterIndex);
    void Init(std::function<void(const std::string&)> selectCallback) {
        _selectCallback = std::move(selectCallback);
    }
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
        MenuWithTween<MenuOwendShipList>::Fields(v);
        v("_scroll", _scroll);
        v("_aSelect", _aSelect);
        v("_cellSize", _cellSize);
        v("_filterType", _filterType);
        v("_filterState", _filterState);
    }

private:
    int IndexOf(const std::string& id) const;
};

}  // namespace QXPackage::Vorlane
