/*
 * Fills the result screen on each enable, with the outcome from GameState::_stageClear and the
 * score from team 0 of the current play data. The wording comes from MenuResult2's static helpers,
 * so a change there shows on both screens.
 */
#include "game/screens/battle/MenuResult.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "framework/FsmEntity.h"
#include "game/data/GameState.h"
#include "game/data/HexaPlayData.h"
#include "game/data/PrefStandard.h"
#include "game/data/UserData.h"
#include "game/data/UserState.h"
#include "game/screens/battle/MenuResult2.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuResult) {
    type.BaseType<Menu>();
    type.Method("ButtonAct_Restart", &MenuResult::ButtonAct_Restart);
    type.Method("OnBackEvent", &MenuResult::OnBackEvent);
}

void MenuResult::OnEnable() {
    bool won = GameState::_stageClear;
    if (_tTitle) _tTitle->SetText(MenuResult2::TitleText(won));
    // Tab 0 is the won look and tab 1 the lost one, the reverse of casting the bool.
    _winState.Select(won ? 0 : 1);
    if (auto options = PrefStandard::Instance(); options && options->volumeBGM > 0)
        Audio::PlayOneShot(won ? "win" : "lose");
    auto user = UserData::Instance;
    auto game = user ? user->GetPlayData() : nullptr;
    // Each step passes null along, so a missing user, game or team shows a score of 0.
    auto player = game ? game->GetTeam(0) : nullptr;
    if (_tScore) _tScore->SetText(MenuResult2::ScoreText(player ? player->_score.Value() : 0));
}

void MenuResult::ButtonAct_Restart() {
    FsmEntity::SendEvent("REPLAY");
}

void MenuResult::OnBackEvent() {
    FsmEntity::SendEvent("EXIT");
}

}  // namespace QXPackage::Vorlane
