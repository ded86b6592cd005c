/*
 * Fills one panel from the record of the touched cell. The controller's grid event reaches
 * OnGridDataChange, which chooses between unit, planet, building and terrain, calls the matching
 * fill method and then sets the level badge and detail button. _mover holds a selected unit and
 * _moverWarden the one shown through its planet; the buttons act on these later, so each new cell
 * must reset them. Listen ties all event subscriptions to enabling and disabling, while the static
 * text builders depend only on their arguments and the localization table.
 */
#include "game/screens/battle/MenuInGameInfo.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "framework/Localization.h"
#include "framework/ui/MenuManager.h"
#include "game/data/BuildingModel.h"
#include "game/data/GameState.h"
#include "game/data/GridData.h"
#include "game/data/HexaPlayData.h"
#include "game/data/PlanetData.h"
#include "game/data/PlanetModel.h"
#include "game/data/PrefGame.h"
#include "game/data/PrefShip.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/UserData.h"
#include "game/screens/battle/ModalUnitInfo.h"
#include "game/units/GridMover.h"
#include "game/world/CheckHexaGrid.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/WayPoolManager.h"

namespace QXPackage::Vorlane {

// The strings are the names under which the button handlers are registered, so renaming a method
// means checking whatever refers to it by name.
ENGINE_REFLECT(MenuInGameInfo) {
    type.BaseType<Menu>();
    type.Method("OnButtonAct_Disposal", &MenuInGameInfo::OnButtonAct_Disposal);
    type.Method("ButtonAct_MoveCancel", &MenuInGameInfo::ButtonAct_MoveCancel);
    type.Method("OnButtonDetailInfo", &MenuInGameInfo::OnButtonDetailInfo);
}

namespace {

using GridListener = QXListener<GridData*>;
using BoolListener = QXListener<bool>;
using TechListener = QXListener<int32_t, TechType>;

// Ignores an unset reference, so a scene may leave out optional parts of the panel.
void Show(engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// Falls back to 4 promotions when the tuning data is not available.
int32_t MaxPromotion() {
    auto tuning = PrefGame::Instance();
    return tuning ? tuning->_shipMaxPromotionLevel : 4;
}

// The lookup has two steps: the team selects a colour index, and that index selects the tuning
// entry. If team 1 has colour index 3, the result comes from _prefTeam[3]. Both indexes are
// range-checked, and a failure gives null, which makes SetTeamBackground fall back to a plain
// colour.
std::shared_ptr<engine::Sprite> TeamIconBg(int32_t team) {
    auto tuning = PrefGame::Instance();
    auto state = GameState::Instance();
    if (!tuning || !state || team < 0 || size_t(team) >= state->_teamColorIndex.size()) return nullptr;
    int32_t colour = state->_teamColorIndex[size_t(team)];
    if (colour < 0 || size_t(colour) >= tuning->_prefTeam.size()) return nullptr;
    return tuning->_prefTeam[size_t(colour)]._shipIconBg;
}

// "<sprite name=x><color=white><size=80%>label </size></color>value"
std::string Stat(const char* sprite, const std::string& key, const std::string& value) {
    return fmt::format("<sprite name={}><color=white><size=80%>{} </size></color>{}", sprite,
                       Localization::Get(key), value);
}

// A picture or, without one, the image hidden (an empty image draws a blank square).
void SetPicture(engine::Ref<engine::Image>& image, std::shared_ptr<engine::Sprite> sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->sceneObject()->SetActive(bool(sprite));
}

// The team's icon background, or a plain square of the team's colour.
void SetTeamBackground(engine::Ref<engine::Image>& image, int32_t team) {
    if (!image) return;
    image->sceneObject()->SetActive(true);
    image->sprite = TeamIconBg(team);
    auto state = GameState::Instance();
    image->color = !image->sprite && state && team >= 0 && size_t(team) < state->_teamColor.size()
                       ? state->_teamColor[size_t(team)]
                       : engine::Color::White();
}

// The unit's own icon wins over the one for its ship type. Null is a valid result, and SetPicture
// then hides the image.
std::shared_ptr<engine::Sprite> UnitIcon(const SpaceUnitData& info) {
    if (auto icon = info.Icon()) return icon;
    auto tuning = PrefGame::Instance();
    auto pref = tuning ? tuning->GetPrefShip(info._type) : nullptr;
    return pref ? pref->_icon : nullptr;
}

}  // namespace

// The small figure is the kill count for the next promotion, five more per level: a unit at
// _upgrade 1 with 3 kills shows 3/10. At the maximum level there is no next goal, so only the
// kills are shown.
std::string MenuInGameInfo::KillText(const SpaceUnitData& data, int32_t maxPromotion) {
    if (data._upgrade < maxPromotion)
        return fmt::format("<sprite name=kill>{}/<size=80%>{}</size>", data._kills, data._upgrade * 5 + 5);
    return fmt::format("<sprite name=kill>{}", data._kills);
}

// _hp is the large figure and _tempHP the small one after the slash. The other stats come from the
// record's methods, not its raw fields.
std::string MenuInGameInfo::UnitContents(const SpaceUnitData& d, int32_t maxPromotion) {
    return Stat("mov", "move", std::to_string(d.Move())) + "  " +
           Stat("hp", "hp", fmt::format("{}<size=80%>/{}</size>", d._hp, d._tempHP)) + "  " +
           Stat("atk", "atk", std::to_string(d.Pow())) + "  " + Stat("def", "def", std::to_string(d.Def())) +
           "  " + Stat("range", "range", std::to_string(d.Range())) + "  " + KillText(d, maxPromotion);
}

// Mixes two records: the level belongs to the planet, the combat stats to the unit on it. Movement
// and the promotion goal are left out. Levels are stored from zero, so _level 0 reads Lv.1.
std::string MenuInGameInfo::WardenPlanetContents(const PlanetData& planet, const SpaceUnitData& w) {
    return fmt::format("Lv.{}  ", planet._level + 1) +
           Stat("hp", "hp", fmt::format("{}<size=80%>/{}</size>", w._hp, w._tempHP)) + "  " +
           Stat("atk", "atk", std::to_string(w.Pow())) + "  " + Stat("def", "def", std::to_string(w.Def())) +
           "  " + Stat("range", "range", std::to_string(w.Range())) + "  " +
           fmt::format("<sprite name=kill>{}", w._kills);
}

std::string MenuInGameInfo::PlanetContents(const PlanetData& planet) {
    std::string text = fmt::format("Lv.{}  <sprite name=star><size=80%>{} </size>+{}", planet._level + 1,
                                   Localization::Get("prodPower"), planet._resourcePerTurn);
    // The gas part appears only for a positive yield, so a planet with _level 2, 4 resources and
    // no gas ends after Lv.3 and +4.
    if (planet._advResourcePerTurn > 0)
        text += fmt::format("  <sprite name=gas><size=80%>{} </size>+{}", Localization::Get("gasPower"),
                            planet._advResourcePerTurn);
    return text;
}

std::string MenuInGameInfo::BuildingContents(const BuildingModel& model) {
    std::string text = fmt::format("<sprite name=exp><size=80%>{} </size>+{}", Localization::Get("areaPower"),
                                   model._addExp);
    // Same rule as for planets: a building that adds no gas gets no gas entry.
    if (model._addAdvResource > 0)
        text += fmt::format("   <sprite name=gas><size=80%>{} </size>+{}", Localization::Get("gasPower"),
                            model._addAdvResource);
    return text;
}

// A refund of 3 stars and no gas shows only the star part; with 2 gas a second part follows. The
// star amount is printed even when it is zero.
std::string MenuInGameInfo::DisposalText(int32_t star, int32_t gas) {
    if (gas <= 0) return fmt::format("+<sprite name=star>{}", star);
    return fmt::format("+<sprite name=star>{} +<sprite name=gas>{}", star, gas);
}

// The numbers are tab positions in _tipState, so they must stay in step with the order of its
// tabs. The movement test comes first, so a terrain type that becomes enterable loses its tip
// without a change to the switch.
int MenuInGameInfo::TipTab(GridType type) {
    if (CheckHexaGrid::IsMovableGridType(type)) return -1;
    switch (type) {
        case GridType::BlackHole:
            return 3;
        case GridType::Asteroid:
            return 1;
        case GridType::Gas:
            return 0;
        case GridType::Ice:
            return 2;
        default:
            return -1;
    }
}

// Team 0 is the player's side. The Warden is refused whatever has been learned. This is checked
// both when the button is drawn and again when it is pressed.
bool MenuInGameInfo::CanRecall(GridMover* mover) {
    if (!mover || !mover->_isAlive || mover->_teamID != 0) return false;
    auto info = mover->GetShipInfo();
    if (!info || info->_type == ShipType::Warden) return false;
    auto user = UserData::Instance;
    return user && user->IsLearned(TechType::Star_b1, 0, GameController::_gameMode);
}

// A width tween left from before is dropped, so it cannot go on resizing the reopened panel.
void MenuInGameInfo::OnEnable() {
    if (_tween) _tween->Kill();
    _tween = nullptr;
    Listen(true);
}

void MenuInGameInfo::OnDisable() {
    Listen(false);
}

// Always detaches before attaching, so calling it twice with true does not register a handler
// twice. The two flags record which singletons were really subscribed to, since either may be
// absent when the panel is enabled.
void MenuInGameInfo::Listen(bool on) {
    auto* c = GameController::Instance();
    auto* way = WayPoolManager::Instance();
    if (_controllerListened && c) {
        c->onGridChange -= GridListener(this, &MenuInGameInfo::OnGridDataChange);
        c->onBattleChange -= BoolListener(this, &MenuInGameInfo::OnBattleChange);
    }
    if (_wayListened && way) way->onFootfallChange -= BoolListener(this, &MenuInGameInfo::OnFootfallChange);
    // _game keeps the play data that was subscribed to, so the handler is removed from that same
    // object even if the user has since moved to another one.
    if (_game) _game->_onTechChange -= TechListener(this, &MenuInGameInfo::OnTechChange);
    _controllerListened = _wayListened = false;
    _game = nullptr;
    if (!on) return;
    if (c) {
        c->onGridChange += GridListener(this, &MenuInGameInfo::OnGridDataChange);
        c->onBattleChange += BoolListener(this, &MenuInGameInfo::OnBattleChange);
        _controllerListened = true;
    }
    if (way) {
        way->onFootfallChange += BoolListener(this, &MenuInGameInfo::OnFootfallChange);
        _wayListened = true;
    }
    if (auto user = UserData::Instance) _game = user->GetPlayData();
    if (_game) _game->_onTechChange += TechListener(this, &MenuInGameInfo::OnTechChange);
}

void MenuInGameInfo::Opening() {
    MenuImmediatly<MenuInGameInfo>::Opening();
    // The panel opens hidden; OnGridDataChange shows it once a cell has something to display.
    Show(_anchors, false);
}

// Only "wide" selects the second width and hides the name; every other state uses the first. With
// the default widths the panel goes to 760 or 560.
void MenuInGameInfo::StateChange(const std::string& menuState) {
    MenuImmediatly<MenuInGameInfo>::StateChange(menuState);
    if (_tween) _tween->Kill();
    _tween = nullptr;
    bool wide = menuState == "wide";
    Show(_oName, !wide);
    size_t index = wide ? 1 : 0;
    // With too few configured widths the panel keeps its present size.
    if (!_aPanel || index >= _fieldWidth.size()) return;
    // Starting from the current size changes the width alone and keeps the height.
    glm::vec2 size = _aPanel->sizeDelta;
    size.x = _fieldWidth[index];
    _tween = engine::Tweens::SizeDelta(_aPanel.get(), size, 0.2f)->SetEase(engine::Ease::OutSine);
}

void MenuInGameInfo::OnBattleChange(bool b) {
    // Only the start of a battle matters here. Its end does not bring the panel back; the next
    // cell change does.
    if (b) Show(_anchors, false);
}

// The cancel button follows the move markers, so it is visible only while there is a move to
// cancel.
void MenuInGameInfo::OnFootfallChange(bool b) {
    Show(_btnMoveCancel, b);
}

void MenuInGameInfo::ShowDisposal(bool show) {
    Show(_btnDisposal, show);
}

// Also serves as a plain refresh: UpdateUnit calls it with team 0 and TechType::None to set the
// button for a newly shown unit. The price is computed only if the button will be visible.
void MenuInGameInfo::OnTechChange(int32_t teamID, TechType tech) {
    (void)tech;
    // Only the player's techs change what the player may recall, and only the
    // player's own live unit is ever offered for recall.
    if (teamID != 0) return;
    bool show = CanRecall(_mover.get());
    ShowDisposal(show);
    if (show) UpdateDisposal();
}

void MenuInGameInfo::UpdateDisposal() {
    auto user = UserData::Instance;
    auto info = _mover ? _mover->GetShipInfo() : nullptr;
    // Without user data or a ship record the old price text stays.
    if (!user || !info) return;
    int32_t star = user->GetDisposalStar(info->_type, 0);
    int32_t gas = user->GetDisposalGas(info->_type, 0);
    if (_tDisposalCost) _tDisposalCost->SetText(DisposalText(star, gas));
}

void MenuInGameInfo::OnButtonAct_Disposal() {
    GridMover* mover = _mover.get();
    if (!mover) {
        engine::Log::Warning("유닛 환수 안됨!");
        return;
    }
    // The unit may have fallen, changed hands or been recalled since the panel showed it.
    if (!CanRecall(mover)) {
        engine::Log::Warning("유닛 환수 안됨!");
        ShowDisposal(false);
        return;
    }
    // Type, team and cell are copied now because the refund and the redraw need them after
    // DestroyUnit.
    auto info = mover->GetShipInfo();
    ShipType type = info->_type;
    int32_t team = mover->_teamID;
    Point cell = mover->_currentGrid;
    // The markers, the controller's target and the highlighted area all relate to this unit, so
    // they are cleared while it still exists.
    if (auto* way = WayPoolManager::Instance(); way && way->IsShowFootfall()) way->RemoveAll();
    if (auto* c = GameController::Instance()) c->ReleaseTarget();
    if (auto* world = MakeWorldHexa::Instance()) world->HideSnapedArea();
    mover->DestroyUnit();
    if (auto user = UserData::Instance) user->AddDisposalCost(type, team, GameController::_gameMode);
    // Cleared before the event below, so the panel no longer refers to the destroyed unit when it
    // redraws.
    _mover = nullptr;
    ShowDisposal(false);
    if (auto* c = GameController::Instance()) {
        auto data = GameController::GetGridInfo(cell);
        // Announces the cell as changed, which brings the panel back through OnGridDataChange to
        // show what is left there. A missing record is passed on as null, and that method returns
        // at once on it.
        c->onGridChange.Raise(data.get());
    }
}

void MenuInGameInfo::ButtonAct_MoveCancel() {
    // The panel forgets its unit first, so handlers that run during the release no longer find it
    // here.
    _mover = nullptr;
    if (auto* c = GameController::Instance()) c->ReleaseTarget();
    if (auto* way = WayPoolManager::Instance()) way->RemoveAll();
}

void MenuInGameInfo::OnButtonDetailInfo() {
    // Uses the same preference as the end of OnGridDataChange, so the modal opens for the unit
    // whose badge is shown.
    GridMover* unit = _mover ? _mover.get() : _moverWarden.get();
    if (!unit) return;
    auto* menus = MenuManager::Instance();
    if (!menus) return;
    if (auto* modal = menus->OpenMenu<ModalUnitInfo>("ModalUnitInfo"))
        modal->Init(unit);
    else
        engine::Log::Warning("MenuInGameInfo: no unit detail modal in this scene");
}

void MenuInGameInfo::SetTip(int tab) {
    if (_tipState) _tipState->Select(tab);
}

void MenuInGameInfo::OnGridDataChange(GridData* data) {
    if (!data) return;
    // Leaves before any field is replaced, so _mover, _moverWarden and _gridData keep the values
    // of the earlier cell while the panel is hidden.
    if (data->_explorationType == 1) {
        Show(_anchors, false);
        return;
    }
    // Fetches the shared record for the cell, because the argument is a bare pointer and
    // UIUpdateOther reads the terrain type from this field.
    _gridData = GameController::GetGridInfo(data->_grid);
    _moverWarden = nullptr;
    // Hidden first, then shown again only by a branch that finds valid data, so old contents never
    // remain for a cell that cannot be described.
    Show(_anchors, false);
    auto* c = GameController::Instance();
    auto user = UserData::Instance;
    int32_t mode = GameController::_gameMode;
    // A unit in the cell is not enough; the controller must also hold a current mover. Otherwise
    // the same cell is described by its planet, building or terrain.
    if (data->_unitInfo && c && c->_currentGridMover) {
        engine::Log::Info("우주선 선택!");
        Show(_anchors, true);
        _mover = data->_unitInfo;
        UpdateUnit(_mover.get());
    } else if (data->CheckInPlanet()) {
        engine::Log::Info("행성 선택!");
        Show(_btnMoveCancel, false);
        _mover = nullptr;
        auto planet = user ? user->GetPlanetData(data->_planetID, mode) : nullptr;
        if (planet) {
            Show(_anchors, true);
            GridMover* warden = data->_unitInfo.get();
            // The combined view needs the PlanetWarden cell type and a unit with a ship record. If
            // either is missing, the ordinary planet view is used.
            if (data->_type == GridType::PlanetWarden && warden && warden->GetShipInfo()) {
                _moverWarden = warden;
                UIUpdatePlanetWarden(*planet, warden);
            } else {
                UIUpdatePlanet(*planet);
            }
        } else {
            engine::Log::Warningf("행성 데이터가 문제가 있음! - {}, {}", data->_planetID, int(data->_type));
            Show(_anchors, false);
        }
    } else {
        Show(_btnMoveCancel, false);
        _mover = nullptr;
        // A building takes precedence over the terrain beneath it.
        if (data->_buildingType != BuildingType::None) {
            if (auto model = BuildingModel::GetBuilding(data->_buildingType)) {
                Show(_anchors, true);
                UIUpdateBuilding(*model);
            } else {
                engine::Log::Warningf("건물 데이터가 문제가 있음! - {}", int(data->_buildingType));
                Show(_anchors, false);
            }
        } else if (data->_type == GridType::None) {
            // Empty space has no terrain row: nothing to show.
            Show(_anchors, false);
        } else if (auto model = PlanetModel::GetPlanet(data->_type, 0)) {
            Show(_anchors, true);
            UIUpdateOther(*model);
        } else {
            engine::Log::Warningf("지형 데이터가 문제가 있음! - {}", int(data->_type));
            Show(_anchors, false);
        }
    }
    // Runs after every branch, so the badge and detail button are also switched off for planets,
    // buildings and terrain.
    GridMover* shown = _mover ? _mover.get() : _moverWarden.get();
    auto info = shown ? shown->GetShipInfo() : nullptr;
    if (info) {
        Show(_oBtnDetail, true);
        // Level 0 has no badge. The level is used directly as the icon index, so _upgrade 2 takes
        // entry 2; an index outside the list leaves the sprite unchanged.
        Show(_oShipLevel, info->_upgrade > 0);
        auto tuning = PrefGame::Instance();
        if (_iShipLevel && tuning && info->_upgrade >= 0 &&
            size_t(info->_upgrade) < tuning->_shipLvIcon.size()) {
            _iShipLevel->sprite = tuning->_shipLvIcon[size_t(info->_upgrade)];
            // Resizes the image to the new sprite, as the level icons may differ in size.
            _iShipLevel->SetNativeSize();
        }
    } else {
        Show(_oBtnDetail, false);
        Show(_oShipLevel, false);
    }
}

// Expects _mover to be set to the same unit beforehand, because the recall check at the end of
// OnTechChange reads the field and not this argument.
void MenuInGameInfo::UpdateUnit(GridMover* mover) {
    auto info = mover ? mover->GetShipInfo() : nullptr;
    if (!info) return;
    SetPicture(_icon, UnitIcon(*info));
    if (_tName) _tName->SetText(info->Name());
    SetTeamBackground(_iShipIconBg, mover->_teamID);
    // The recall button: decided for the player's side whatever team the unit is on.
    ShowDisposal(false);
    OnTechChange(0, TechType::None);
    // A unit has no terrain tip, so -1 clears one left from an earlier cell.
    SetTip(-1);
    if (_tContents) _tContents->SetText(UnitContents(*info, MaxPromotion()));
    // Only hides the cancel button; showing it is left to OnFootfallChange.
    if (info->_isMove) Show(_btnMoveCancel, false);
}

// Name and picture come from the planet, background and stats from the unit. A missing unit gives
// team -1, which ends as a plain white background.
void MenuInGameInfo::UIUpdatePlanetWarden(const PlanetData& planet, GridMover* mover) {
    auto info = mover ? mover->GetShipInfo() : nullptr;
    SetPicture(_icon, planet.Icon());
    SetTeamBackground(_iShipIconBg, mover ? mover->_teamID : -1);
    ShowDisposal(false);
    if (_tName) _tName->SetText(planet.Name());
    SetTip(-1);
    if (_tContents && info) _tContents->SetText(WardenPlanetContents(planet, *info));
}

void MenuInGameInfo::UIUpdatePlanet(const PlanetData& planet) {
    SetPicture(_icon, planet.Icon());
    // An ordinary planet shows no team background, so the one left from a unit must be hidden.
    if (_iShipIconBg) _iShipIconBg->sceneObject()->SetActive(false);
    ShowDisposal(false);
    if (_tName) _tName->SetText(planet.Name());
    SetTip(-1);
    if (_tContents) _tContents->SetText(PlanetContents(planet));
}

// Sets every shared widget again, because the panel is reused and would otherwise keep the tip,
// background or recall button of the previous cell.
void MenuInGameInfo::UIUpdateBuilding(const BuildingModel& model) {
    SetPicture(_icon, model._icon);
    SetTip(-1);
    if (_iShipIconBg) _iShipIconBg->sceneObject()->SetActive(false);
    ShowDisposal(false);
    if (_tName) _tName->SetText(model.GetName());
    if (_tContents) _tContents->SetText(BuildingContents(model));
}

// The model supplies name and picture, but the tip and the building check depend on the cell in
// _gridData, which must be set before this call.
void MenuInGameInfo::UIUpdateOther(const PlanetModel& model) {
    SetPicture(_icon, model.Icon());
    if (_iShipIconBg) _iShipIconBg->sceneObject()->SetActive(false);
    ShowDisposal(false);
    GridType type = _gridData ? _gridData->_type : GridType::None;
    SetTip(TipTab(type));
    if (_tName) _tName->SetText(model.GetName());
    // Starts as true, so without a world or cell record the text says that nothing can be built. A
    // cell with at least one possible building gets an empty text.
    bool none = true;
    if (auto* world = MakeWorldHexa::Instance(); world && _gridData)
        none = world->GetBuildList(_gridData->_grid).empty();
    if (_tContents) _tContents->SetText(none ? Localization::Get("noBuilding") : std::string());
}

}  // namespace QXPackage::Vorlane
