// The info panel for the cell the player last touched on the battle map: a unit
// (with its stats, kills and promotion), a planet, the flagship on its home
// planet, a building or empty terrain. It carries the recall button (the
// player's own live unit is scrapped for a refund, once the recall tech is
// learned), the move-cancel button and the detail button that opens the unit
// modal. It follows the touched cell, the move markers, the techs and battles
// while enabled.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/MenuImmediatly.h"
#include "framework/ui/TabSelect.h"
#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

class BuildingModel;
class GridData;
class GridMover;
class HexaPlayData;
class PlanetData;
class PlanetModel;
class SpaceUnitData;

class MenuInGameInfo : public MenuImmediatly<MenuInGameInfo> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuInGameInfo";

    engine::Ref<engine::SceneObject> _anchors;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _iShipIconBg;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tContents;
    engine::Ref<engine::SceneObject> _oName;
    engine::Ref<engine::SceneObject> _btnMoveCancel;
    engine::Ref<engine::SceneObject> _oBtnDetail;
    engine::Ref<engine::SceneObject> _oShipLevel;
    engine::Ref<engine::Image> _iShipLevel;
    engine::Ref<TabSelect> _tipState;
    engine::TweenPtr _tween;
    engine::Ref<GridMover> _mover;
    engine::Ref<GridMover> _moverWarden;
    engine::Ref<engine::SceneObject> _btnDisposal;
    engine::Ref<engine::Text> _tDisposalCost;
    engine::Ref<engine::RectTransform> _aPanel;
    std::vector<float> _fieldWidth{560, 760};
    std::shared_ptr<GridData> _gridData;

    void OnEnable() override;
    void OnDisable() override;
    void Opening() override;
    void StateChange(const std::string& menuState) override;
    using MenuImmediatly<MenuInGameInfo>::StateChange;

    void OnGridDataChange(GridData* data);
    void OnFootfallChange(bool b);
    void OnTechChange(int32_t teamID, TechType tech);
    void OnBattleChange(bool b);
    void UpdateDisposal();
    void OnButtonAct_Disposal();
    void ButtonAct_MoveCancel();
    void OnButtonDetailInfo();

    void UpdateUnit(GridMover* mover);
    void UIUpdatePlanetWarden(const PlanetData& planet, GridMover* mover);
    void UIUpdatePlanet(const PlanetData& planet);
    void UIUpdateBuilding(const BuildingModel& model);
    void UIUpdateOther(const PlanetModel& model);

    // The texts the panel shows, as pure functions of the records.
    static std::string KillText(const SpaceUnitData& data, int32_t maxPromotion);
    static std::string UnitContents(const SpaceUnitData& data, int32_t maxPromotion);
    static std::string WardenPlanetContents(const PlanetData& planet, const SpaceUnitData& warden);
    static std::string PlanetContents(const PlanetData& planet);
    static std::string BuildingContents(const BuildingModel& model);
    static std::string DisposalText(int32_t star, int32_t gas);
    // The terrain tip tab: -1 for terrain a unit may enter.
    static int TipTab(GridType type);

    // The recall button's rule: a live unit of the player's, with the recall tech learned.
    static bool CanRecall(GridMover* mover);

    template <class V>
    void Fields(V& v) {
        MenuImmediatly<MenuInGameInfo>::Fields(v);
        v("_anchors", _anchors);
        v("_icon", _icon);
        v("_iShipIconBg", _iShipIconBg);
        v("_tName", _tName);
        v("_tContents", _tContents);
        v("_oName", _oName);
        v("_btnMoveCancel", _btnMoveCancel);
        v("_oBtnDetail", _oBtnDetail);
        v("_oShipLevel", _oShipLevel);
        v("_iShipLevel", _iShipLevel);
        v("_tipState", _tipState);
        v("_btnDisposal", _btnDisposal);
        v("_tDisposalCost", _tDisposalCost);
        v("_aPanel", _aPanel);
        v("_fieldWidth", _fieldWidth);
    }

private:
    void Listen(bool on);
    void SetTip(int tab);
    void ShowDisposal(bool show);
    std::shared_ptr<HexaPlayData> _game;
    bool _controllerListened = false;
    bool _wayListened = false;
};

}  // namespace QXPackage::Vorlane
