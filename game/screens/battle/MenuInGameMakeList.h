// The build menu of the player's turn: the buildings that may stand on the
// tapped cell of the player's territory, one slot each, over a backdrop of the
// cell's terrain and the planet the cell belongs to. Its slots build; the menu
// leaves with "BACK" unless a tutorial step waits for a build.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"
#include "framework/ui/TabSelectValue.h"
#include "game/data/GameEnums.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class UISlotBuild;

class MenuInGameMakeList : public MenuWithTween<MenuInGameMakeList>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuInGameMakeList";

    std::vector<engine::Ref<UISlotBuild>> _slotBuilds;
    // Backdrop by terrain: 0 asteroid, 1 ice, 2 comet, 3 gas.
    TabSelectValue _renderGridType;
    // Planet showcase: 0 the flagship's planet, 1 any other.
    TabSelectValue _renderCentralState;
    float _slotSize = 220;
    engine::Ref<engine::ScrollRect> _scroll;

    Point _gridPoint;
    std::vector<BuildingType> _buildableList;

    void OnEnable() override;
    void Init(const std::vector<BuildingType>& buildings, Point grid);
    void InitUI();
    void UpdateUI(const std::vector<BuildingType>& buildings, Point grid);
    void ScrollContentsAlign(int slotCount);
    void CloseMenu();
    void OnBackEvent() override;

    // The terrain backdrop's tab for a cell type (-1: none).
    static int GridTypeTab(GridType type);
    // Sizes the row to slotCount slots and centres it when it is narrower than
    // the viewport, else starts it at the left edge.
    static void AlignRow(engine::ScrollRect* scroll, float slotSize, int slotCount);
    // Puts the planet's showcase model into the holder's chosen tab.
    static void ShowPlanet(TabSelectValue& holder, GridType planetType, int32_t typeNo, int32_t modelNo);

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuInGameMakeList>::Fields(v);
        v("_slotBuilds", _slotBuilds);
        v("_renderGridType", _renderGridType);
        v("_renderCentralState", _renderCentralState);
        v("_slotSize", _slotSize);
        v("_scroll", _scroll);
    }
};

}  // namespace QXPackage::Vorlane
