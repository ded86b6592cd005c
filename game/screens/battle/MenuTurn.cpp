/*
 * Shows the turn number by listening to the play data's turn counter while enabled. OnEnable must
 * run before Start, which takes the first value from the game it found.
 */
#include "game/screens/battle/MenuTurn.h"

#include <fmt/format.h>

#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "game/data/HexaPlayData.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuTurn) {
    type.Method("ButtonAct_NextTurn", &MenuTurn::ButtonAct_NextTurn);
}

std::string MenuTurn::TurnText(int32_t turnCount) {
    return fmt::format("{}<size=80%> 턴</size>", turnCount);
}

void MenuTurn::Start() {
    UpdateUI(_game && _game->_turn.Value() > 0 ? _game->_turn.Value() : 1);
}

void MenuTurn::OnEnable() {
    auto user = UserData::Instance;
    _game = user ? user->GetPlayData() : nullptr;
    if (_game) _game->_turn += QXListener<int32_t>(this, &MenuTurn::UpdateUI);
}

void MenuTurn::OnDisable() {
    // Unsubscribes from the game held since OnEnable, even if the user's play data has been
    // replaced meanwhile.
    if (_game) _game->_turn -= QXListener<int32_t>(this, &MenuTurn::UpdateUI);
    _game = nullptr;
}

void MenuTurn::UpdateUI(int32_t turnCount) {
    if (_tTurnCount) _tTurnCount->SetText(TurnText(turnCount));
}

void MenuTurn::ButtonAct_NextTurn() {
    FsmEntity::SendEvent("ENDTRUN");
}

}  // namespace QXPackage::Vorlane
