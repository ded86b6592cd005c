/*
 * Mirrors two numbers into labels: the star count of team 0 and the added stars, which come from
 * the play data itself. OnEnable subscribes to both sources and OnDisable leaves them.
 */
#include "game/screens/battle/UIWalletStar.h"

#include <fmt/format.h>

#include "engine/reflect/TypeRegistry.h"
#include "game/data/HexaPlayData.h"
#include "game/data/UserData.h"
#include "game/data/UserState.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UIWalletStar) {}

using IntListener = QXListener<int32_t>;

void UIWalletStar::OnEnable() {
    auto user = UserData::Instance;
    _game = user ? user->GetPlayData() : nullptr;
    _player = _game ? _game->GetTeam(0) : nullptr;
    if (_player) _player->_star += IntListener(this, &UIWalletStar::OnStarChange);
    if (_game) _game->_addStar += IntListener(this, &UIWalletStar::OnAddStarChange);
}

void UIWalletStar::OnDisable() {
    // Both sources are kept from OnEnable, so the listeners come off the objects they were added
    // to even if the current game has changed.
    if (_player) _player->_star -= IntListener(this, &UIWalletStar::OnStarChange);
    if (_game) _game->_addStar -= IntListener(this, &UIWalletStar::OnAddStarChange);
    _player = nullptr;
    _game = nullptr;
}

void UIWalletStar::OnStarChange(int32_t star) {
    if (_tStar) _tStar->SetText(fmt::format("{}", star));
}

void UIWalletStar::OnAddStarChange(int32_t star) {
    if (_tAddStar) _tAddStar->SetText(fmt::format("+{}", star));
}

}  // namespace QXPackage::Vorlane
