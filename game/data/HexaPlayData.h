// One game in progress: the chapter or stage it came from, its map level and
// background, every side (index = team id, 0 the player), the turn and its limit,
// the player's income per turn, and the events that tell the screens when a side
// gains or loses a unit or a planet or learns a tech (never saved).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ObservableInt.h"
#include "framework/QXAction.h"
#include "game/data/GameEnums.h"
#include "game/data/UserState.h"

namespace QXPackage::Vorlane {

class GridMover;
class PlanetData;

class HexaPlayData {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.HexaPlayData";

    std::string _gameID;
    int32_t _stageIndex = 0;
    int32_t _mapLevel = 0;
    int32_t _backgroundIndex = 0;
    std::vector<std::shared_ptr<UserState>> _player;
    ObservableInt _turn;
    int32_t _maxTurn = 0;
    ObservableInt _addStar;
    ObservableInt _addGas;
    QXAction<int32_t, GridMover*> _onUnitChange;
    QXAction<int32_t, PlanetData*> _onPlanetChange;
    QXAction<int32_t, TechType> _onTechChange;

    HexaPlayData() = default;
    explicit HexaPlayData(std::string gameID) : _gameID(std::move(gameID)) {}

    void AddTurn() { _turn.SetValue(_turn.Value() + 1); }
    // The side of a team, or null (logged) for a team outside the game.
    std::shared_ptr<UserState> GetTeam(int32_t team) const;

    void AddSpaceUnit(GridMover* unit, int32_t team);
    void RemoveSpaceUnit(GridMover* unit, int32_t team);
    void AddPlanet(const std::shared_ptr<PlanetData>& planet, int32_t team);
    void RemovePlanet(const std::shared_ptr<PlanetData>& planet, int32_t team);
    void AddTech(TechType tech, int32_t team);
    // The player's star and gas income, from the player's planets.
    void UpdateResourcePerTurn();

    template <class V>
    void Fields(V& v) {
        v("_gameID", _gameID);
        v("_stageIndex", _stageIndex);
        v("_mapLevel", _mapLevel);
        v("_backgroundIndex", _backgroundIndex);
        v("_player", _player);
        v("_turn", _turn);
        v("_maxTurn", _maxTurn);
        v("_addStar", _addStar);
        v("_addGas", _addGas);
    }
};

}  // namespace QXPackage::Vorlane
