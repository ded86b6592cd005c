// The status bar of a game: stage or chapter name, score, stars and gas with
// their income, the turn of the turn limit and the ships of the unit cap. It
// follows the player's values and the game's counters while enabled.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Text.h"
#include "framework/ui/MenuWithTween.h"

namespace QXPackage::Vorlane {

class GridMover;
class HexaPlayData;
class UserState;

class MenuInGameStat : public MenuWithTween<MenuInGameStat> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuInGameStat";

    engine::Ref<engine::Text> _tScore;
    engine::Ref<engine::Text> _tStar;
    engine::Ref<engine::Text> _tAddStar;
    engine::Ref<engine::Text> _tGas;
    engine::Ref<engine::Text> _tAddGas;
    engine::Ref<engine::Text> _tTrun;
    engine::Ref<engine::Text> _tShip;
    engine::Ref<engine::Text> _tStageName;

    void OnEnable() override;
    void OnDisable() override;

    void OnScoreChange(int64_t score);
    void OnStarChange(int32_t star);
    void OnGasChange(int32_t gas);
    void OnTurnChange(int32_t turn);
    void OnAddStarChange(int32_t star);
    void OnAddGasChange(int32_t gas);
    void OnShipChange(int32_t teamID, GridMover* mover);
    void OnShipChange(int32_t count);
    void OnUpdateStageName();

    // "<color=#55aaff>stage</color> 3" for the stage or chapter played (index from 0).
    static std::string StageNameText(int32_t gameMode, int32_t index);

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuInGameStat>::Fields(v);
        v("_tScore", _tScore);
        v("_tStar", _tStar);
        v("_tAddStar", _tAddStar);
        v("_tGas", _tGas);
        v("_tAddGas", _tAddGas);
        v("_tTrun", _tTrun);
        v("_tShip", _tShip);
        v("_tStageName", _tStageName);
    }

private:
    void Listen(bool on);
    void UpdateShipCount();
    std::shared_ptr<HexaPlayData> _game;
    std::shared_ptr<UserState> _player;
};

}  // namespace QXPackage::Vorlane
