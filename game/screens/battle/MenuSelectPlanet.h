// The list of target planets of a star-link warp: the player picks one and
// confirms with "WARP"; with none to pick, confirming leaves with "BACK".
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/IScrollDataSource.h"
#include "framework/ui/MenuWithTween.h"
#include "framework/ui/UIScrollListHorizontal.h"

namespace QXPackage::Vorlane {

class PlanetData;

class MenuSelectPlanet : public MenuWithTween<MenuSelectPlanet>,
                         public IScrollDataSource,
                         public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuSelectPlanet";

    UIScrollListHorizontal _scrollList;
    glm::vec2 _cellSize{120, 150};
    // Points at a vector this class does not own; MakeList has the controller set it. Null counts
    // as an empty list, so test it before use.
    std::vector<std::shared_ptr<PlanetData>>* _list = nullptr;
    bool _starLinkAccessable = false;
    engine::Ref<engine::RectTransform> _aSelect;
    // Index into _list: -1 until the menu is first enabled, then 0 even if there are no planets.
    // Check it against the size before indexing.
    int _selectedIndex = -1;

    void OnCreate() override;
    void OnEnable() override;
    void MakeList();

    int GetItemCount() override { return _list ? int(_list->size()) : 0; }
    void AddCell(IScrollCell* cell, int index) override;
    // The menu keeps no record of its cells, so there is nothing to undo here.
    void RemoveCell(IScrollCell* cell) override { (void)cell; }
    glm::vec2 GetCellSize(int index) override {
        (void)index;
        return _cellSize;
    }
    // Goes with GetCellSize, which ignores the index; cells of different sizes would need both
    // changed.
    bool IsFixedCellSize() override { return true; }
    void CellSelected(IScrollCell* cell) override;
    int GetSelectedCellIndex() override { return _selectedIndex; }
    engine::RectTransform* GetSelectMark() override { return _aSelect.get(); }

    void OnButtonSelect();
    void OnBackEvent() override;
    // Sets the scroll list up again from the current _list; it does not fetch the planets, which
    // is MakeList's work.
    void UpdateUI() { _scrollList.Initialize(); }

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuSelectPlanet>::Fields(v);
        v("_scrollList", _scrollList);
        v("_cellSize", _cellSize);
        v("_aSelect", _aSelect);
    }
};

}  // namespace QXPackage::Vorlane
