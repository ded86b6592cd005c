// The star-link ship choice: the player's ships in a horizontal list; the
// player picks which go through the tapped star link (tapping a cell, or the
// ship itself on the map), up to the link's capacity, and confirms with "WARP".
// The chosen ships are GameState's shared list; lines on the map follow it.
#pragma once

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/IScrollDataSource.h"
#include "framework/ui/MenuWithTween.h"
#include "framework/ui/TabSelectValue.h"
#include "framework/ui/UIScrollListHorizontal.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class GridMover;

class MenuSelectShip : public MenuWithTween<MenuSelectShip>,
                       public IScrollDataSource,
                       public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuSelectShip";

    UIScrollListHorizontal _scrollList;
    engine::Ref<engine::Text> _tQuantity;
    // 0 normal, 1 over capacity.
    TabSelectValue _btnState;
    glm::vec2 _cellSize{120, 150};
    std::vector<engine::Ref<GridMover>>* _list = nullptr;
    bool _starLinkAccessable = false;
    engine::Ref<engine::RectTransform> _aSelect;
    int _selectedIndex = -1;
    int _warpFullCount = 0;
    int _testSel = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void MakeList();

    int GetItemCount() override;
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

    void UpdateShipCount();
    void OnButtonSelect();
    void OnBackEvent() override;
    // A ship touched on the map while the list is open toggles as its cell would.
    void SelectFieldShip(GridMover* unit);
    void UpdateUI() { _scrollList.Initialize(); }
    void SelectScroll() { _scrollList.ScrollToIndex(_testSel); }

    // How many ships the link at that cell takes now: its free cells (at most 2,
    // or 4 with Rock_b2), 0 once its planet has used it this turn.
    static int WarpCapacity(Point linkCell);

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuSelectShip>::Fields(v);
        v("_scrollList", _scrollList);
        v("_tQuantity", _tQuantity);
        v("_btnState", _btnState);
        v("_cellSize", _cellSize);
        v("_aSelect", _aSelect);
        v("_testSel", _testSel);
    }
};

}  // namespace QXPackage::Vorlane
