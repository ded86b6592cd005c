/*
 * Fills the in-game result panel when it is enabled and supplies the title and score wording as
 * static functions. These take their values as arguments, so another screen can use them without a
 * panel instance.
 */
#include "game/screens/battle/MenuResult2.h"

#include <fmt/format.h>

#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "framework/Localization.h"
#include "game/data/GameState.h"
#include "game/data/HexaPlayData.h"
#include "game/data/UserData.h"
#include "game/data/UserState.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuResult2) {
    type.Method("ButtonAct_Restart", &MenuResult2::ButtonAct_Restart);
    type.Method("ButtonAct_Exit", &MenuResult2::ButtonAct_Exit);
}

std::string MenuResult2::TitleText(bool won) {
    return won ? "VICTORIOUS" : "DEFEATED";
}

std::string MenuResult2::ScoreText(int64_t score) {
    // A score of 1200 gives the localized word, the sprite tag and then 1200, without digit
    // grouping.
    return fmt::format("{} <sprite name=pts>{}", Localization::Get("score"), score);
}

void MenuResult2::OnEnable() {
    if (_tTitle) _tTitle->SetText(TitleText(GameState::_stageClear));
    auto user = UserData::Instance;
    auto game = user ? user->GetPlayData() : nullptr;
    // Without a user, a running game or team 0 the panel still fills, with a score of 0.
    auto player = game ? game->GetTeam(0) : nullptr;
    if (_tScore) _tScore->SetText(ScoreText(player ? player->_score.Value() : 0));
}

void MenuResult2::ButtonAct_Restart() {
    FsmEntity::SendEvent("GAMECLEAR");
}

void MenuResult2::ButtonAct_Exit() {
    FsmEntity::SendEvent("GAMECLEAR");
}

}  // namespace QXPackage::Vorlane
