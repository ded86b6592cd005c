/*
 * Keeps three counters current and turns the column's buttons into calls on the turn controller,
 * the world and the menu manager. OnEnable subscribes through Listen and then fills the counters
 * once; afterwards the events call the same handlers, which read the values afresh instead of
 * using the amount passed. Listen remembers the game and player it subscribed to, so OnDisable can
 * take the listeners off them even if the current game has changed.
 */
#include "game/screens/battle/MenuInGameSide.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "framework/ModelList.h"
#include "framework/ui/MenuManager.h"
#include "game/data/HexaPlayData.h"
#include "game/data/Tech.h"
#include "game/data/UserData.h"
#include "game/data/UserState.h"
#include "game/units/GridMover.h"
#include "game/world/CheckHexaGrid.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/WayPoolManager.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuInGameSide) {
    type.BaseType<Menu>();
    type.Method("ButtonAct_Tect", &MenuInGameSide::ButtonAct_Tect);
    type.Method("ButtonAct_NextUnit", &MenuInGameSide::ButtonAct_NextUnit);
    type.Method("ButtonAct_EndTurn", &MenuInGameSide::ButtonAct_EndTurn);
    type.Method("ButtonAct_Warden", &MenuInGameSide::ButtonAct_Warden);
    type.Method("OnButtonHelp", &MenuInGameSide::OnButtonHelp);
    type.Method("OnButtonPause", &MenuInGameSide::OnButtonPause);
}

namespace {

using StarListener = QXListener<int32_t>;
using TechListener = QXListener<int32_t, TechType>;
using UnitListener = QXListener<int32_t, GridMover*>;

// OnTechChange is overloaded, so these typed constants pick the version whose parameters fit each
// event.
constexpr void (MenuInGameSide::*kOnStar)(int32_t) = &MenuInGameSide::OnTechChange;
constexpr void (MenuInGameSide::*kOnTech)(int32_t, TechType) = &MenuInGameSide::OnTechChange;

}  // namespace

std::string MenuInGameSide::GainText(int32_t star, int32_t gas) {
    std::string text = fmt::format("<sprite name=star>+{}", star);
    // Stars are shown even at 0, gas only above it: 5 and 0 give one line, 5 and 2 add a second
    // line with +2.
    if (gas > 0) text += fmt::format("\n<sprite name=gas>+{}", gas);
    return text;
}

void MenuInGameSide::OnEnable() {
    Listen(true);
    UpdateUI();
}

void MenuInGameSide::OnDisable() {
    Listen(false);
}

// Takes off what an earlier call added before adding anything, so calling it twice with true does
// not double the listeners. Each removal must name the same object and method as its addition.
void MenuInGameSide::Listen(bool on) {
    if (_game) {
        _game->_addStar -= StarListener(this, &MenuInGameSide::OnAddResChange);
        _game->_addGas -= StarListener(this, &MenuInGameSide::OnAddResChange);
        _game->_onTechChange -= TechListener(this, kOnTech);
    }
    if (_player) _player->_star -= StarListener(this, kOnStar);
    // No pointer to the controller is kept, so the flag records that a listener was added and the
    // controller is looked up again, as it may be gone by now.
    if (_unitListener)
        if (auto* c = GameController::Instance())
            c->onShipActionChange -= UnitListener(this, &MenuInGameSide::OnUnitActionableChange);
    // Cleared only after the removals above, which need them. With on false, the function ends
    // here holding neither game nor player.
    _game = nullptr;
    _player = nullptr;
    _unitListener = false;
    if (!on) return;
    auto user = UserData::Instance;
    if (!user) return;
    _game = user->GetPlayData();
    if (_game) {
        _game->_addStar += StarListener(this, &MenuInGameSide::OnAddResChange);
        _game->_addGas += StarListener(this, &MenuInGameSide::OnAddResChange);
        _game->_onTechChange += TechListener(this, kOnTech);
        _player = _game->GetTeam(0);
        // A change in the stars of team 0 recounts the techs through kOnStar.
        if (_player) _player->_star += StarListener(this, kOnStar);
    }
    if (auto* c = GameController::Instance()) {
        c->onShipActionChange += UnitListener(this, &MenuInGameSide::OnUnitActionableChange);
        _unitListener = true;
    }
}

void MenuInGameSide::UpdateUI() {
    OnTechChange();
    // Team 0 passes the handler's team check, and the null mover is not read.
    OnUnitActionableChange(0, nullptr);
    OnAddResChange(0);
}

void MenuInGameSide::OnTechChange() {
    auto user = UserData::Instance;
    // Without the tech table (a bare test world) there is nothing to count.
    if (!ModelList<Tech>::list || ModelList<Tech>::list->empty()) {
        if (_tTech) _tTech->SetText("0");
        return;
    }
    if (_tTech && user)
        _tTech->SetText(fmt::format("{}", user->GetAvailableTechCount(0, GameController::_gameMode)));
}

void MenuInGameSide::OnTechChange(int32_t star) {
    (void)star;
    OnTechChange();
}

void MenuInGameSide::OnTechChange(int32_t teamID, TechType type) {
    (void)type;
    // Changes of teams above 0 are ignored; the count is for team 0.
    if (teamID <= 0) OnTechChange();
}

void MenuInGameSide::OnUnitActionableChange(int32_t teamID, GridMover* mover) {
    (void)mover;
    auto user = UserData::Instance;
    if (teamID <= 0 && _tNextU && user)
        _tNextU->SetText(fmt::format("{}", user->GetUnitActionable(GameController::_gameMode)));
}

void MenuInGameSide::OnAddResChange(int32_t res) {
    (void)res;
    auto user = UserData::Instance;
    auto game = user ? user->GetPlayData() : nullptr;
    // Star and gas income share this handler and one label, so both values are read from the game
    // whichever of them changed.
    if (_tGainRes && game) _tGainRes->SetText(GainText(game->_addStar.Value(), game->_addGas.Value()));
}

void MenuInGameSide::ButtonAct_Tect() {
    // Path marks, target and highlighted area are cleared before the event goes out, so they are
    // already gone when TECH is handled.
    if (auto* way = WayPoolManager::Instance(); way && way->IsShowFootfall()) way->RemoveAll();
    if (auto* c = GameController::Instance()) c->ReleaseTarget();
    if (auto* world = MakeWorldHexa::Instance()) world->HideSnapedArea();
    FsmEntity::SendEvent("TECH");
}

void MenuInGameSide::ButtonAct_NextUnit() {
    if (auto* c = GameController::Instance()) c->NextUnit();
}

void MenuInGameSide::ButtonAct_EndTurn() {
    if (auto* c = GameController::Instance()) c->NextTurn();
}

void MenuInGameSide::ButtonAct_Warden() {
    // The list may be empty or start with a null entry; only its first entry is a target for the
    // jump.
    if (GameController::_myWarden.empty() || !GameController::_myWarden[0]) return;
    GridMover* warden = GameController::_myWarden[0].get();
    auto* world = MakeWorldHexa::Instance();
    auto* grid = CheckHexaGrid::Instance();
    if (!world || !grid) return;
    // The grid's point is set before the focus event, so listeners already find it on the
    // flagship's cell.
    grid->SetPoint(world->GetPointFromMat(warden->_currentGrid));
    GameController::onFocusChange.Raise(warden);
}

void MenuInGameSide::OnButtonHelp() {
    auto* menus = MenuManager::Instance();
    // Needs the menu manager and a reference with a valid key; otherwise the tap only logs.
    if (!menus || !_helpRef || !_helpRef->RuntimeKeyIsValid()) {
        engine::Log::Warning("MenuInGameSide: no help menu to open");
        return;
    }
    menus->OpenMenuAddressableAsync(_helpRef, true);
}

void MenuInGameSide::OnButtonPause() {
    if (auto* menus = MenuManager::Instance()) menus->PopDefaultBackEventMenu();
}

}  // namespace QXPackage::Vorlane
