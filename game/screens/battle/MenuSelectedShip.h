// A card for the selected ship (tab 0) or the touched planet (tab 1) with three
// mode buttons: details, ship production and move (which shows the move area).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/TabSelect.h"

namespace QXPackage::Vorlane {

class GridData;
class GridMover;
class PlanetData;

class MenuSelectedShip : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuSelectedShip";

    // Tab 0 is the ship and 1 the planet; -1 is passed when there is nothing to show.
    engine::Ref<TabSelect> _anchors;
    // The order matters: details, ship production, move, matching the numbers 0 to 2 the handlers
    // pass to SelectButton.
    std::vector<engine::Ref<engine::Image>> _iBtns;
    // Sprite 0 is the normal look and 1 the chosen one; with fewer entries, the button concerned
    // keeps its image.
    std::vector<std::shared_ptr<engine::Sprite>> _sBtnSelect;
    engine::Ref<engine::Image> _iShipIcon;
    engine::Ref<engine::Text> _tShipName;
    // The unit being followed, null when there is none. Set it through OnTargetChange, which moves
    // the ReleaseTarget listener along with it.
    engine::Ref<GridMover> _mover;
    engine::Ref<engine::Text> _tMove;
    engine::Ref<engine::Text> _tFleet;
    engine::Ref<engine::Image> _iPlanetIcon;
    engine::Ref<engine::Text> _tPlanetName;
    // The planet last shown. It stays set, and is kept alive by the shared pointer, after the card
    // is hidden, so it does not tell whether the planet tab is open.
    std::shared_ptr<PlanetData> _planet;
    std::vector<engine::Ref<engine::SceneObject>> _minerals;

    void OnEnable() override;
    void OnDisable() override;
    void OnTargetChange(GridMover* mover);
    void ReleaseTarget(bool b);
    void OnGridDataChange(GridData* data);
    void UIUpdateShip();
    void UIUpdatePlanet();
    void SelectButton(int select);
    void ButtonAct_Details();
    void ButtonAct_CreateShip();
    void ButtonAct_Move();

    template <class V>
    void Fields(V& v) {
        // _mover and _planet are left out because events fill them at run time.
        v("_anchors", _anchors);
        v("_iBtns", _iBtns);
        v("_sBtnSelect", _sBtnSelect);
        v("_iShipIcon", _iShipIcon);
        v("_tShipName", _tShipName);
        v("_tMove", _tMove);
        v("_tFleet", _tFleet);
        v("_iPlanetIcon", _iPlanetIcon);
        v("_tPlanetName", _tPlanetName);
        v("_minerals", _minerals);
    }

private:
    void SelectTab(int tab);
    void StopFollowingUnit();
    // True from an OnEnable that found the controller until the next OnDisable.
    bool _listened = false;
};

}  // namespace QXPackage::Vorlane
