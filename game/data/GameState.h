// What the running program knows about the current game beyond the saved
// progress: whether it has ended and was won, the planet waiting for a level-up
// choice, the star-link warp in progress, map level and chapter id, extra turns,
// each team's colour and tinted ship materials, and the events through which the
// hangar, the shop and the battle map learn of changes. Nothing of it is saved.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "framework/ModelStable.h"
#include "framework/QXAction.h"
#include "framework/RewardPack.h"
#include "game/data/GameEnums.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class GridMover;
class PlanetData;
class UnitData;

class GameState : public ModelStable<GameState> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.GameState";

    static std::shared_ptr<engine::Texture> _CaptureBackground;  // the map screenshot behind menus
    static QXAction<UnitData*> _OnShipModuleListChange;
    static QXAction<> _OnPurchaseShipListChange;
    static QXAction<> _OnNewModulePurchased;
    static QXAction<ShipType> _OnShipAssigned;
    static std::shared_ptr<PlanetData> _starLinkTargetPlanet;
    static std::vector<engine::Ref<GridMover>> _starLinkConnectedShip;
    static QXAction<> _OnStarLinkConnectiedShipListChange;
    static QXAction<GridMover*> _OnShipPromotionLevelUp;
    static QXAction<GridMover*> _OnShipHpChange;
    static Point _starLinkPoint;
    static bool _stageClear;
    static bool _endGame;
    static std::shared_ptr<PlanetData> _planetUp;  // the player's planet awaiting a level-up choice

    int32_t _mapLevel = 0;
    std::string _mapID;
    bool _recentRewardDoubled = false;
    int32_t _turnBonus = 0;
    std::vector<std::shared_ptr<engine::Material>> _teamMat;
    std::vector<std::shared_ptr<engine::Material>> _teamWardenMat;
    std::vector<engine::Color> _teamColor;
    std::vector<int32_t> _teamColorIndex;  // per team, into PrefGame._teamColors
    engine::Color _useColor;

    // Team colours for teams 0 to 5 from the player's choice c: c, c + 8, c + 12,
    // c + 10, c + 4, c + 14 (modulo the palette), and a ship and a Warden material per team.
    void InitShipMat();
    // Extra story turns of the flag bonuses whose flag is set.
    int32_t GetTurnBonus() const;
    void GetRewardPack(const RewardPack& pack);
    void PurchaseModule(const std::string& moduleId);

    template <class V>
    void Fields(V& v) {
        v("_mapLevel", _mapLevel);
        v("_mapID", _mapID);
        v("_recentRewardDoubled", _recentRewardDoubled);
        v("_turnBonus", _turnBonus);
        v("_teamMat", _teamMat);
        v("_teamWardenMat", _teamWardenMat);
        v("_teamColor", _teamColor);
        v("_teamColorIndex", _teamColorIndex);
        v("_useColor", _useColor);
    }
};

}  // namespace QXPackage::Vorlane
