/*
 * Shows turn progress as text, fill and colour, driven by OnTurnChange, which is subscribed to the
 * play data's _turn from OnEnable to OnDisable. The play data is kept in _game so that both use
 * the same object and the limit can be read on each change.
 */
#include "game/screens/battle/UITurnLimit.h"

#include <fmt/format.h>

#include "engine/reflect/TypeRegistry.h"
#include "game/data/HexaPlayData.h"
#include "game/data/UserData.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(UITurnLimit) {}

using IntListener = QXListener<int32_t>;

float UITurnLimit::Fill(int32_t turn, int32_t maxTurn) {
    if (maxTurn <= 0) return 0.0f;
    return float(turn) / float(maxTurn);
}

void UITurnLimit::OnEnable() {
    auto user = UserData::Instance;
    _game = user ? user->GetPlayData() : nullptr;
    if (_game) _game->_turn += IntListener(this, &UITurnLimit::OnTurnChange);
}

void UITurnLimit::OnDisable() {
    if (_game) _game->_turn -= IntListener(this, &UITurnLimit::OnTurnChange);
    _game = nullptr;
}

void UITurnLimit::OnTurnChange(int32_t turn) {
    int32_t maxTurn = _game ? _game->_maxTurn : 0;
    if (_tTrun) _tTrun->SetText(fmt::format("{}/{}", turn, maxTurn));
    float fill = Fill(turn, maxTurn);
    if (_turnGauge) _turnGauge->fillAmount = fill;
    // A list with fewer colours than stages falls back to white instead of being read past its
    // end.
    auto colour = [this](size_t i) { return i < _colors.size() ? _colors[i] : engine::Color::White(); };
    // With a limit of 30, turns below 15 take the first stage, 15 to 23 the second, and 24 onwards
    // the warning.
    if (fill < 0.5f) {
        if (_compWarn) _compWarn->setEnabled(false);
        if (_turnGauge) _turnGauge->color = colour(0);
        if (_iconBg) _iconBg->color = colour(0);
    } else if (fill < 0.8f) {
        if (_compWarn) _compWarn->setEnabled(false);
        if (_turnGauge) _turnGauge->color = colour(1);
        if (_iconBg) _iconBg->color = colour(1);
    } else {
        if (_compWarn) _compWarn->setEnabled(true);
        if (_iconBg) _iconBg->color = colour(2);
    }
}

}  // namespace QXPackage::Vorlane
