// The ship menu of the player's turn, opened on the flagship's planet: one slot
// per design assigned to a ship type. Its slots launch ships; the menu leaves
// with "BACK" unless a tutorial step waits for a ship.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "framework/ui/IMenuManagerEventHandler.h"
#include "framework/ui/MenuWithTween.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class UISlotShip;

class MenuInGameMakeShipList : public MenuWithTween<MenuInGameMakeShipList>, public IMenuManagerEventHandler {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuInGameMakeShipList";

    std::vector<engine::Ref<UISlotShip>> _slotBuilds;
    float _slotSize = 220;
    engine::Ref<engine::ScrollRect> _scroll;

    void Start() override;
    void OnEnable() override;
    void Init(const std::vector<std::string>& ships, Point grid) { UpdateUI(ships, grid); }
    void UpdateUI(const std::vector<std::string>& ships, Point grid);
    void ScrollContentsAlign(int slotCount);
    void CloseMenu();
    void OnBackEvent() override;

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuInGameMakeShipList>::Fields(v);
        v("_slotBuilds", _slotBuilds);
        v("_slotSize", _slotSize);
        v("_scroll", _scroll);
    }
};

}  // namespace QXPackage::Vorlane
