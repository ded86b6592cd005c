// The player's command column on the battle map during the player's turn: the
// tech tree, the next unit that can still act, the end of the turn, a jump to
// the flagship, help and pause, with three counters (techs the player can learn
// now, units that can still act, income per turn). The counters follow the
// current game's events while the menu is enabled.
#pragma once

#include <memory>
#include <string_view>

#include "engine/resources/AssetReference.h"
#include "engine/ui/Text.h"
#include "framework/ui/MenuWithTween.h"
#include "game/data/GameEnums.h"

namespace QXPackage::Vorlane {

class GridMover;
class HexaPlayData;
class UserState;

class MenuInGameSide : public MenuWithTween<MenuInGameSide> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MenuInGameSide";

    engine::Ref<engine::Text> _tTech;
    engine::Ref<engine::Text> _tNextU;
    engine::Ref<engine::Text> _tGainRes;
    std::shared_ptr<engine::AssetReference> _helpRef;

    void OnEnable() override;
    void OnDisable() override;

    void UpdateUI();
    void ButtonAct_Tect();
    void ButtonAct_NextUnit();
    void ButtonAct_EndTurn();
    void ButtonAct_Warden();
    void OnButtonHelp();
    void OnButtonPause();

    void OnAddResChange(int32_t res);
    void OnUnitActionableChange(int32_t teamID, GridMover* mover);
    void OnTechChange(int32_t star);
    void OnTechChange();
    void OnTechChange(int32_t teamID, TechType type);

    // The counters' texts, as the labels show them.
    static std::string GainText(int32_t star, int32_t gas);

    template <class V>
    void Fields(V& v) {
        MenuWithTween<MenuInGameSide>::Fields(v);
        v("_tTech", _tTech);
        v("_tNextU", _tNextU);
        v("_tGainRes", _tGainRes);
        v("_helpRef", _helpRef);
    }

private:
    void Listen(bool on);
    // What the listeners were added to, so that they come off the same objects.
    std::shared_ptr<HexaPlayData> _game;
    std::shared_ptr<UserState> _player;
    bool _unitListener = false;
};

}  // namespace QXPackage::Vorlane
