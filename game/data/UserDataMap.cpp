// The map records of the saved progress: cells, units and planets per game
// mode with ids counted from 1, a new game, the design snapshot, re-tiling after
// a passage tech, and the nearest-target searches of the opponents' units.
#include "engine/core/Log.h"
#include "game/data/GameContext.h"
#include "game/data/UserData.h"
#include "game/units/GridMover.h"
#include "game/world/MakeWorldHexa.h"

namespace QXPackage::Vorlane {

// ---------------------------------------------------------------- cells

std::shared_ptr<GridData> UserData::GetGridInfo(MapPoint pos) {
    return GetGridInfo(pos, GameContext::_gameMode);
}

// Looking up a position that has no record yet adds one with the off-map index, so the result is
// non-null but the call can grow the dictionary. Don't call it while iterating over the same
// mode's cells.
std::shared_ptr<GridData> UserData::GetGridInfo(MapPoint pos, int32_t mode) {
    auto& cell = GetGridDataDic(mode)[pos];
    if (!cell) cell = std::make_shared<GridData>(pos, GridData::kOffMapIndex);
    return cell;
}

void UserData::SetGridInfo(MapPoint pos, std::shared_ptr<GridData> data) {
    SetGridInfo(pos, GameContext::_gameMode, std::move(data));
}

void UserData::SetGridInfo(MapPoint pos, int32_t mode, std::shared_ptr<GridData> data) {
    GetGridDataDic(mode)[pos] = std::move(data);
}

// Puts a fresh cell in place of whatever record the position had, so the team, planet and unit set
// on the old one don't carry over. The index comes before the mode here.
void UserData::SetGridInfo(MapPoint pos, int32_t index, int32_t mode) {
    GetGridDataDic(mode)[pos] = std::make_shared<GridData>(pos, index);
}

// ---------------------------------------------------------------- units

std::shared_ptr<SpaceUnitData> UserData::CreateSpaceShipData(ShipType type, int32_t teamID, int32_t mode) {
    // Mode 0 has its own counter and every other mode shares the second one. The counter is raised
    // before use, so the first unit after a reset gets id 1.
    int32_t& counter = mode == 0 ? _unitID : _unitStageID;
    const int32_t id = ++counter;
    auto unit = std::make_shared<SpaceUnitData>(type, teamID, id);
    GetSpaceUnitDataDic(mode)[id] = unit;
    return unit;
}

std::shared_ptr<SpaceUnitData> UserData::GetSpaceShipData(int32_t shipID) {
    return GetSpaceShipData(shipID, GameContext::_gameMode);
}

std::shared_ptr<SpaceUnitData> UserData::GetSpaceShipData(int32_t shipID, int32_t mode) {
    auto& units = GetSpaceUnitDataDic(mode);
    auto it = units.find(shipID);
    return it == units.end() ? nullptr : it->second;
}

void UserData::RemoveSpaceUnit(GridMover* mover, int32_t teamID) {
    if (auto game = GetPlayData()) game->RemoveSpaceUnit(mover, teamID);
}

// ---------------------------------------------------------------- planets

std::shared_ptr<PlanetData> UserData::CreatePlanetData(GridType type, MapPoint grid) {
    return CreatePlanetData(type, grid, GameContext::_gameMode);
}

// A planet gets design number 0 unless it is a Warden. A Warden takes its number from the team of
// its cell, so the cell must carry its team before this call: an opponent's design table for a
// non-zero team, the player's equipped Warden for team 0, or 0 if none is equipped.
std::shared_ptr<PlanetData> UserData::CreatePlanetData(GridType type, MapPoint grid, int32_t mode) {
    int32_t number = 0;
    if (type == GridType::PlanetWarden) {
        const int32_t team = GetGridInfo(grid)->_teamID;
        if (team != 0) {
            number = GetEquippedEnemyShip(ShipType::Warden, team, mode);
        } else if (auto design = GetEquippedSpaceship(ShipType::Warden)) {
            number = design->_no;
        }
    }
    // The record starts with save id -1 and gets its real one from AddPlanetData, which files the
    // planet but doesn't write the id into it.
    auto planet = std::make_shared<PlanetData>(type, number, grid, -1);
    planet->_saveID = AddPlanetData(planet, mode);
    return planet;
}

int32_t UserData::AddPlanetData(const std::shared_ptr<PlanetData>& data, int32_t mode) {
    int32_t& counter = mode == 0 ? _planetID : _planetStageID;
    const int32_t id = ++counter;
    GetPlanetDataDic(mode)[id] = data;
    return id;
}

std::shared_ptr<PlanetData> UserData::GetPlanetData(int32_t id) {
    return GetPlanetData(id, GameContext::_gameMode);
}

std::shared_ptr<PlanetData> UserData::GetPlanetData(int32_t id, int32_t mode) {
    auto& planets = GetPlanetDataDic(mode);
    auto it = planets.find(id);
    return it == planets.end() ? nullptr : it->second;
}

std::shared_ptr<PlanetData> UserData::GetPlanetData(const GridData& grid, int32_t mode) {
    // Planet ids start at 1, so 0 on a cell means it has no planet.
    if (grid._planetID == 0) return nullptr;
    return GetPlanetData(grid._planetID, mode);
}

void UserData::AddPlanet(const std::shared_ptr<PlanetData>& data, int32_t teamID) {
    if (auto game = GetPlayData()) game->AddPlanet(data, teamID);
}

void UserData::RemovePlanet(const std::shared_ptr<PlanetData>& data, int32_t teamID) {
    if (auto game = GetPlayData()) game->RemovePlanet(data, teamID);
}

// Falls back to design 1 for team 0, for a side that doesn't exist and for a type missing from the
// side's table, so callers get a number in each case.
int32_t UserData::GetEquippedEnemyShip(ShipType type, int32_t teamID, int32_t mode) {
    if (teamID == 0) return 1;
    auto side = Team(teamID, mode);
    if (!side) return 1;
    auto it = side->_equipUnit.find(type);
    return it == side->_equipUnit.end() ? 1 : it->second;
}

// ---------------------------------------------------------------- game lifecycle

std::shared_ptr<HexaPlayData> UserData::NewPlayData(const std::string& id) {
    // The new game replaces the one held for the current mode. GameContext::_gameMode must
    // therefore be set before this call.
    auto game = std::make_shared<HexaPlayData>(id);
    (GameContext::_gameMode == 0 ? _playData : _playStageData) = game;
    return game;
}

// Lowers just the written flag of the mode; the records themselves stay until InitGridInfo or a
// new game replaces them.
void UserData::UserdataClear(int32_t mode) {
    (mode == 0 ? _writeStroy : _writeStage) = false;
}

// Ids restart together with the dictionaries they index, so the next unit and planet are number 1
// again. The two Warden collections are not kept per mode, so a reset of either mode empties them.
void UserData::InitGridInfo(int32_t mode) {
    GetGridDataDic(mode).clear();
    GetSpaceUnitDataDic(mode).clear();
    (mode == 0 ? _unitID : _unitStageID) = 0;
    GameContext::_myWarden.clear();
    GameContext::_enemyWarden.clear();
    GetPlanetDataDic(mode).clear();
    (mode == 0 ? _planetID : _planetStageID) = 0;
}

// Fixes the nine designs for the current mode's game; GetEquipment reads this snapshot and not the
// equipped ships. A type with nothing equipped is stored as a null entry.
void UserData::SettingEquipment() {
    auto& snapshot = GameContext::_gameMode == 0 ? _equipmentStroy : _equipmentStage;
    snapshot.clear();
    for (ShipType type :
         {ShipType::Cruiser, ShipType::Cruiser2, ShipType::Fighter, ShipType::Fighter2, ShipType::Patrol,
          ShipType::Patrol2, ShipType::Observer, ShipType::WardenKiller, ShipType::Warden})
        snapshot[type] = GetEquippedSpaceship(type);
}

// Null covers both a type that was never stored and one stored without a design, so callers need
// just one check.
std::shared_ptr<UnitData> UserData::GetEquipment(ShipType type) {
    auto& snapshot = GameContext::_gameMode == 0 ? _equipmentStroy : _equipmentStage;
    auto it = snapshot.find(type);
    return it == snapshot.end() ? nullptr : it->second;
}

// Lists the ship ids in this fixed order, without the Warden. A type with no design is logged and
// left out, so the list can be shorter than eight and a position in it doesn't identify a type.
std::vector<std::string> UserData::GetEquippedShipList() {
    std::vector<std::string> ids;
    for (ShipType type :
         {ShipType::Observer, ShipType::Fighter, ShipType::Patrol, ShipType::Cruiser, ShipType::Fighter2,
          ShipType::Patrol2, ShipType::Cruiser2, ShipType::WardenKiller}) {
        auto design = GetEquipment(type);
        if (!design) {
            engine::Log::Error("the game's design snapshot has no " + std::to_string(int32_t(type)));
            continue;
        }
        ids.push_back(design->_shipID);
    }
    return ids;
}

// Gives the first living unit of team 0 in list order. The pointer is borrowed from the side's
// unit list, and it is null whenever the result is false.
bool UserData::CheckFirstShip(GridMover*& mover, int32_t mode) {
    mover = nullptr;
    auto side = Team(0, mode);
    if (!side) return false;
    for (auto& unit : side->_unitList)
        if (unit && unit->_isAlive) {
            mover = unit.get();
            return true;
        }
    return false;
}

// ---------------------------------------------------------------- map upkeep

void UserData::UpdateGridInfo(int32_t mode) {
    MakeWorldHexa* world = MakeWorldHexa::Instance();
    if (!world) {
        engine::Log::Warning("UpdateGridInfo: no world to re-tile");
        return;
    }
    // The cells first, as re-tiling writes into the same dictionary.
    std::vector<std::shared_ptr<GridData>> cells;
    for (auto& [pos, cell] : GetGridDataDic(mode))
        if (cell) cells.push_back(cell);
    for (auto& cell : cells) {
        const int32_t state = cell->_explorationType;
        // States below 24 keep their tile, and so do cells the world still reports as not
        // moveable. The passage tech must therefore be in effect before this runs.
        if (state < 24 || !world->CheckMoveable(cell->_grid, 0)) continue;
        // State 63 becomes mesh type 2, and other states drop by 16: 24 becomes 8 and 30 becomes
        // 14.
        world->SetGridMeshType(cell->_grid, state == 63 ? 2 : state - 16);
    }
}

// ---------------------------------------------------------------- nearest targets

void UserData::Consider(MapPoint from, MapPoint candidate, float& best, MapPoint& grid, bool& found) {
    // 32-bit arithmetic that wraps (as the rule's integers do) rather than overflow on far cells.
    const uint32_t dx = uint32_t(candidate.x) - uint32_t(from.x);
    const uint32_t dy = uint32_t(candidate.y) - uint32_t(from.y);
    // The squared distance is enough for comparing and saves a root. From (5, 5) to (8, 3), dx is
    // 3 and dy wraps from -2, yet its square is still 4, which gives 13.
    const float distance = float(int32_t(dx * dx + dy * dy));
    // A best of 0 stands for no candidate so far, so callers start with 0. The comparison is
    // strict, so of two equally distant candidates the earlier one in the list stays.
    if (best == 0 || best > distance) {
        best = distance;
        grid = candidate;
        found = true;
    }
}

bool UserData::GetGridMyPlanet(const GridMover& mover, MapPoint& grid) {
    return FindNearestMyPlanet(mover, grid);
}

bool UserData::GetGridOtherPlanet(const GridMover& mover, MapPoint& grid) {
    return FindNearestPlanet(GetPlanetDataDic(GameContext::_gameMode), mover, grid);
}

bool UserData::GetGridOtherUnit(const GridMover& mover, MapPoint& grid) {
    return FindNearestUnit(mover, grid);
}

// Finds the nearest planet of the mover's side that still needs a guard. When none is left, grid
// is (0, 0) and the result false, so callers must go by the result and not by the position.
bool UserData::FindNearestMyPlanet(const GridMover& mover, MapPoint& grid) {
    grid = MapPoint(0, 0);
    auto side = Team(mover._teamID, GameContext::_gameMode);
    if (!side) return false;
    float best = 0;
    bool found = false;
    for (const auto& planet : side->_ownedPlanets) {
        if (!planet) continue;
        // The cell decides who holds the planet: one whose cell now shows another team is passed
        // over, even if it is still in the side's owned list. Wardens and planets with a safeguard
        // unit are skipped too.
        auto cell = GetGridInfo(planet->_grid);
        if (cell->_teamID != mover._teamID || cell->_type == GridType::PlanetWarden || cell->_safeguardUnit)
            continue;
        // A unit standing on the planet rules it out just when its action is Defense; one with
        // another action leaves the planet a candidate.
        if (GridMover* standing = cell->_unitInfo.get()) {
            auto record = standing->GetShipInfo();
            if (record && record->ShipAction() == ShipActionType::Defense) continue;
        }
        Consider(mover._currentGrid, planet->_grid, best, grid, found);
    }
    return found;
}

bool UserData::FindNearestPlanet(const engine::Dictionary<int32_t, std::shared_ptr<PlanetData>>& planetDic,
                                 const GridMover& mover, MapPoint& grid) {
    grid = MapPoint(0, 0);
    float best = 0;
    bool found = false;
    for (const auto& [id, planet] : planetDic) {
        if (!planet || planet->_type == GridType::PlanetWarden) continue;
        // Team 0 looks for planets of any other team. Other movers skip planets of teams above 0,
        // so opponents go for those of team 0 or below and not for each other's.
        if (mover._teamID == 0 ? planet->_teamID == 0 : planet->_teamID > 0) continue;
        auto cell = GetGridInfo(planet->_grid);
        if (cell->_safeguardUnit) continue;
        // A planet the mover's own side is already conquering is skipped, so a second unit isn't
        // sent there. A conquest by another side doesn't rule it out.
        if (GridMover* conquering = cell->_conquerUnit.get();
            conquering && conquering->_teamID == mover._teamID)
            continue;
        Consider(mover._currentGrid, planet->_grid, best, grid, found);
    }
    return found;
}

// Targets are the living units of team 0, whatever the mover's own team. A false result leaves
// grid at (0, 0).
bool UserData::FindNearestUnit(const GridMover& mover, MapPoint& grid) {
    grid = MapPoint(0, 0);
    auto side = Team(0, GameContext::_gameMode);
    if (!side) return false;
    float best = 0;
    bool found = false;
    for (const auto& unit : side->_unitList)
        if (unit && unit->_isAlive) Consider(mover._currentGrid, unit->_currentGrid, best, grid, found);
    return found;
}

}  // namespace QXPackage::Vorlane
