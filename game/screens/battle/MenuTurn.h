// The turn label on the battle map with its own next-turn button. The button
// sends "ENDTRUN", the scene graph's end of the player's turn (not the turn
// controller's own "ENDTURN"). While enabled the label follows the current
// game's turn counter; it starts at turn 1 when no game is in progress.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace QXPackage::Vorlane {

class HexaPlayData;

class MenuTurn : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuTurn";

    engine::Ref<engine::Text> _tTurnCount;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateUI(int32_t turnCount);
    void ButtonAct_NextTurn();

    static std::string TurnText(int32_t turnCount);

    template <class V>
    void Fields(V& v) {
        v("_tTurnCount", _tTurnCount);
    }

private:
    std::shared_ptr<HexaPlayData> _game;
};

}  // namespace QXPackage::Vorlane
