// Least versions of the game-in-progress operations that the hex world calls,
// until the saved progress is filled in (that work replaces this file).
#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/UserData.h"
#include "game/units/GridMover.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

// Records and id counters are reset together. The create methods raise the counter before using
// it, so ids start again at 1, and an old record left behind would be overwritten by a new one
// with the same id.
void UserData::InitGridInfo(int32_t mode) {
    GetGridDataDic(mode).clear();
    GetSpaceUnitDataDic(mode).clear();
    GetPlanetDataDic(mode).clear();
    (mode == 0 ? _unitIdCount : _unitStageIdCount) = 0;
    (mode == 0 ? _planetIdCount : _planetStageIdCount) = 0;
    // The warden lists are not kept per mode, so they are emptied whichever mode is reset.
    if (auto* controller = GameController::Instance()) {
        controller->_myWarden.clear();
        controller->_enemyWarden.clear();
    }
}

void UserData::InitPlayerData(int32_t mode) {
    auto game = GetPlayData(mode);
    if (!game) return;
    // Empties just the unit and planet lists of each side; balances and learned techs are not
    // touched.
    for (auto& side : game->_player) {
        if (!side) continue;
        side->_unitList.clear();
        side->_ownedPlanets.clear();
    }
}

// The slot follows the current game mode, not a parameter, so _gameMode must be set before this
// call. A game already in that slot is replaced.
std::shared_ptr<HexaPlayData> UserData::NewPlayData(const std::string& id) {
    auto game = std::make_shared<HexaPlayData>(id);
    (GameController::_gameMode == 0 ? _playData : _playStageData) = game;
    return game;
}

void UserData::SetGridInfo(Point pos, std::shared_ptr<GridData> data) {
    GetGridDataDic()[pos] = std::move(data);
}

std::shared_ptr<PlanetData> UserData::CreatePlanetData(GridType type, Point pos) {
    int32_t mode = GameController::_gameMode;
    int32_t typeNo = 0;
    if (type == GridType::PlanetWarden) {
        // The owner comes from the cell, so its _teamID must be set before the planet is created.
        // The player's planet takes the number of the equipped Warden design, or 1 without one;
        // other planet types keep 0.
        int32_t owner = GetGridInfo(pos, mode)->_teamID;
        typeNo = owner == 0 ? (GetEquipment(ShipType::Warden) ? GetEquipment(ShipType::Warden)->_no : 1)
                            : GetEquippedEnemyShip(ShipType::Warden, owner, mode);
    }
    auto planet = std::make_shared<PlanetData>(type, typeNo, pos, -1);
    // Held by reference so that the increment lands in the saved counter. The same number becomes
    // the planet's _saveID and its dictionary key, and the two must stay equal.
    int32_t& counter = mode == 0 ? _planetIdCount : _planetStageIdCount;
    planet->_saveID = ++counter;
    GetPlanetDataDic(mode)[planet->_saveID] = planet;
    return planet;
}

std::shared_ptr<SpaceUnitData> UserData::CreateSpaceShipData(ShipType type, int32_t teamID, int32_t mode) {
    int32_t& counter = mode == 0 ? _unitIdCount : _unitStageIdCount;
    int32_t id = ++counter;
    auto unit = std::make_shared<SpaceUnitData>(type, teamID, id);
    // A new unit starts with _hp equal to the _tempHP its constructor left.
    unit->_hp = unit->_tempHP;
    GetSpaceUnitDataDic(mode)[id] = unit;
    return unit;
}

void UserData::AddPlanet(const std::shared_ptr<PlanetData>& data, int32_t teamID) {
    // Applies to the game of the current mode, and does nothing when there is none.
    if (auto game = GetPlayData()) game->AddPlanet(data, teamID);
}

void UserData::RemovePlanet(const std::shared_ptr<PlanetData>& data, int32_t teamID) {
    if (auto game = GetPlayData()) game->RemovePlanet(data, teamID);
}

void UserData::RemoveSpaceUnit(GridMover* mover, int32_t teamID) {
    if (auto game = GetPlayData()) game->RemoveSpaceUnit(mover, teamID);
}

void UserData::HarvestResources(int32_t mode) {
    auto game = GetPlayData(mode);
    if (!game) return;
    for (size_t t = 0; t < game->_player.size(); ++t) {
        auto& side = game->_player[t];
        if (!side) continue;
        int32_t m = t == 0 ? 1 : 2;
        for (auto& planet : side->_ownedPlanets) {
            if (!planet) continue;
            side->_star.SetValue(side->_star.Value() + planet->_resourcePerTurn * m);
            if (planet->_advResourcePerTurn >= 1)
                side->_gas.SetValue(side->_gas.Value() + planet->_advResourcePerTurn * m);
        }
    }
}

bool UserData::CheckFirstShip(GridMover*& mover, int32_t mode) {
    // Cleared first, so every false return leaves the caller with null instead of an old pointer.
    mover = nullptr;
    auto game = GetPlayData(mode);
    if (!game || game->_player.empty() || !game->_player[0]) return false;
    for (auto& unit : game->_player[0]->_unitList) {
        if (unit && unit->_isAlive) {
            // The pointer is borrowed from the player's unit list; the caller must not delete it
            // or keep it after the unit is removed.
            mover = unit.get();
            return true;
        }
    }
    return false;
}

void UserData::UpdateScore(const PlayerScores& scores) {
    auto game = GetPlayData();
    if (!game) return;
    if (auto side = game->GetTeam(scores._teamID)) side->UpdateScore(scores);
}

void UserData::SettingEquipment() {}

}  // namespace QXPackage::Vorlane
