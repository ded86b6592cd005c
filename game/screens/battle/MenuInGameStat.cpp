/*
 * Writes a game's values into text labels as they change. Listen subscribes one handler per value,
 * on the state of team 0 or on the game itself, and at its end writes the stage name and ship
 * count directly. The _game and _player it keeps are both what the handlers read from and what the
 * next call unsubscribes from.
 */
#include "game/screens/battle/MenuInGameStat.h"

#include <fmt/format.h>

#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"
#include "game/data/HexaPlayData.h"
#include "game/data/UserData.h"
#include "game/data/UserState.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuInGameStat) {
    type.BaseType<Menu>();
}

namespace {
using IntListener = QXListener<int32_t>;
using LongListener = QXListener<int64_t>;
using UnitListener = QXListener<int32_t, GridMover*>;
// OnShipChange is overloaded, so these constants pick the version for unit events and the one for
// changes of the cap.
constexpr void (MenuInGameStat::*kOnUnit)(int32_t, GridMover*) = &MenuInGameStat::OnShipChange;
constexpr void (MenuInGameStat::*kOnCap)(int32_t) = &MenuInGameStat::OnShipChange;

// An unassigned label is skipped, so a layout may leave some out.
void Set(engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}
}  // namespace

std::string MenuInGameStat::StageNameText(int32_t gameMode, int32_t index) {
    // Mode 1 takes the "stage" text, any other mode "story". Index 2 is shown as 3.
    return fmt::format("<color=#55aaff>{}</color> {}", Localization::Get(gameMode == 1 ? "stage" : "story"),
                       index + 1);
}

void MenuInGameStat::OnEnable() {
    Listen(true);
}

void MenuInGameStat::OnDisable() {
    Listen(false);
}

// Removes the listeners of an earlier call first, so enabling twice does not stack them. Without
// user data or a game it stops early and the labels keep their text.
void MenuInGameStat::Listen(bool on) {
    if (_player) {
        _player->_score -= LongListener(this, &MenuInGameStat::OnScoreChange);
        _player->_star -= IntListener(this, &MenuInGameStat::OnStarChange);
        _player->_gas -= IntListener(this, &MenuInGameStat::OnGasChange);
        _player->_maxUnit -= IntListener(this, kOnCap);
    }
    if (_game) {
        _game->_turn -= IntListener(this, &MenuInGameStat::OnTurnChange);
        _game->_addStar -= IntListener(this, &MenuInGameStat::OnAddStarChange);
        _game->_addGas -= IntListener(this, &MenuInGameStat::OnAddGasChange);
        _game->_onUnitChange -= UnitListener(this, kOnUnit);
    }
    _game = nullptr;
    _player = nullptr;
    if (!on) return;
    auto user = UserData::Instance;
    if (!user) return;
    _game = user->GetPlayData();
    if (!_game) return;
    // _game and _player are both set before the handlers are added, because OnTurnChange reads the
    // limit from _game and UpdateShipCount needs _player.
    _player = _game->GetTeam(0);
    if (_player) {
        _player->_score += LongListener(this, &MenuInGameStat::OnScoreChange);
        _player->_star += IntListener(this, &MenuInGameStat::OnStarChange);
        _player->_gas += IntListener(this, &MenuInGameStat::OnGasChange);
    }
    _game->_turn += IntListener(this, &MenuInGameStat::OnTurnChange);
    _game->_addStar += IntListener(this, &MenuInGameStat::OnAddStarChange);
    _game->_addGas += IntListener(this, &MenuInGameStat::OnAddGasChange);
    _game->_onUnitChange += UnitListener(this, kOnUnit);
    if (_player) _player->_maxUnit += IntListener(this, kOnCap);
    OnUpdateStageName();
    UpdateShipCount();
}

void MenuInGameStat::OnScoreChange(int64_t score) {
    Set(_tScore, fmt::format("{}", score));
}
void MenuInGameStat::OnStarChange(int32_t star) {
    Set(_tStar, fmt::format("{}", star));
}
void MenuInGameStat::OnGasChange(int32_t gas) {
    Set(_tGas, fmt::format("{}", gas));
}
void MenuInGameStat::OnTurnChange(int32_t turn) {
    // Turn 3 of 30 reads "3/30"; without a game the limit is shown as 0.
    Set(_tTrun, fmt::format("{}/{}", turn, _game ? _game->_maxTurn : 0));
}
void MenuInGameStat::OnAddStarChange(int32_t star) {
    Set(_tAddStar, fmt::format("+{}", star));
}
void MenuInGameStat::OnAddGasChange(int32_t gas) {
    Set(_tAddGas, fmt::format("+{}", gas));
}
void MenuInGameStat::OnShipChange(int32_t teamID, GridMover* mover) {
    (void)mover;
    // Units of teams above 0 do not count towards this label.
    if (teamID <= 0) UpdateShipCount();
}
void MenuInGameStat::OnShipChange(int32_t count) {
    (void)count;
    // The cap is read again from _player, since the label needs the unit count beside it.
    UpdateShipCount();
}

void MenuInGameStat::UpdateShipCount() {
    if (!_player) return;
    Set(_tShip, fmt::format("{}/{}", _player->GetUnitCount(), _player->_maxUnit.Value()));
}

void MenuInGameStat::OnUpdateStageName() {
    auto user = UserData::Instance;
    if (!user) return;
    int32_t mode = GameController::_gameMode;
    // The index must come from the same mode as the word StageNameText picks: the stage index for
    // mode 1, the campaign index otherwise.
    Set(_tStageName,
        StageNameText(mode, mode == 1 ? user->_recentStageIndex : user->_recentPlayingCampaignIndex));
}

}  // namespace QXPackage::Vorlane
