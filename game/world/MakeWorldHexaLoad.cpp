// The world builder's loader of a kept game. It rebuilds the scene of the current
// mode's saved game from its records: every cell's tile (owned tiles in the
// owners' present colours), the planets with their Wardens and markers, black
// holes, comets and the other features, the buildings and the units (which keep
// their hit points and turn flags, the deployed one included), and the teams'
// run-time lists. Like the building of a new world it resumes over frames with a
// pause after each placed object, then focuses the player and sends "ASYNC_END".
//
// A record that does not fit (a cell naming a planet or unit the game lacks, a
// planet kept for another cell, a unit of a team outside the game or without its
// ship design) is logged and left out; a kept game that leaves the player
// nothing to play takes "ASYNC_FAIL". The saved values themselves stay as they
// were: only the run-time links and the tiles are written.
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "framework/ModelStable.h"
#include "game/data/BuildingModel.h"
#include "game/data/EnumText.h"
#include "game/data/GameState.h"
#include "game/data/GridData.h"
#include "game/data/HexaPlayData.h"
#include "game/data/PlanetData.h"
#include "game/data/PlanetModel.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/UserData.h"
#include "game/screens/battle/TrailObjectPoolManager.h"
#include "game/screens/battle/UIShipInfo.h"
#include "game/units/GridMover.h"
#include "game/units/UIBuilding.h"
#include "game/world/BuildingPoolManager.h"
#include "game/world/GameController.h"
#include "game/world/HexaGridProceduralMesh.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/PlanetPoolManager.h"
#include "game/world/UnitPoolManager.h"

namespace QXPackage::Vorlane {

namespace {

// Waits the pause of a load in real time; no wait at all when it is 0.
struct LoadPause {
    double seconds;
    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(engine::Routine::Handle h) const {
        h.promise().wait = engine::detail::MakeWait(engine::WaitKind::RealSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

const glm::quat kNoRotation(1, 0, 0, 0);

bool IsOwnedTile(int32_t code) {
    return code >= 8 && code <= 39;
}

GridMover* MoverOf(engine::SceneObject* obj) {
    auto* mover = obj->GetComponent<GridMover>();
    return mover ? mover : obj->AddComponent<GridMover>();
}

}  // namespace

// What one load works on, and what it has placed so far.
struct MakeWorldHexa::KeptLoad {
    int32_t mode = 0;
    std::shared_ptr<UserData> user;
    std::shared_ptr<HexaPlayData> game;
    std::unordered_set<int32_t> placedUnits;
    int32_t skipped = 0;

    bool IsTeam(int32_t team) const {
        return team >= 0 && size_t(team) < game->_player.size() && game->_player[size_t(team)];
    }
    // One line per record that does not fit.
    template <class... A>
    void Skip(fmt::format_string<A...> format, A&&... args) {
        ++skipped;
        engine::Log::Warningf("MakeWorldHexa.LoadWorldAsync: {}",
                              fmt::format(format, std::forward<A>(args)...));
    }

    // The lines a failed unit check logs. Each is given the cell (argument 0), the
    // unit's id (1), the team checked (2), and the unit's type and design number (3, 4).
    struct UnitLines {
        fmt::string_view missing, foreignTeam, noDesign;
    };
    // The kept unit a cell names, or null with its line logged when the kept game
    // lacks it or the team (`team`, else the unit's own), the unit has no ship design
    // or it already stands on another cell.
    std::shared_ptr<SpaceUnitData> CheckUnit(Point p, int32_t shipID, std::optional<int32_t> team,
                                             const UnitLines& lines) {
        const std::string cell = p.ToString();
        auto ship = user->GetSpaceShipData(shipID, mode);
        if (!ship) {
            SkipLine(lines.missing, cell, shipID, team.value_or(-1), std::string(), 0);
            return nullptr;
        }
        const int32_t checked = team.value_or(ship->_teamID);
        if (!IsTeam(checked)) {
            SkipLine(lines.foreignTeam, cell, ship->_saveID, checked, EnumText(ship->_type), ship->_no);
            return nullptr;
        }
        if (!ship->Model()) {
            SkipLine(lines.noDesign, cell, ship->_saveID, checked, EnumText(ship->_type), ship->_no);
            return nullptr;
        }
        if (!placedUnits.insert(ship->_saveID).second) {
            Skip("unit {} stands on more than one cell; {} is left empty", ship->_saveID, cell);
            return nullptr;
        }
        return ship;
    }

private:
    void SkipLine(fmt::string_view format, const std::string& cell, int32_t id, int32_t team,
                  const std::string& type, int32_t no) {
        ++skipped;
        engine::Log::Warningf("MakeWorldHexa.LoadWorldAsync: {}",
                              fmt::vformat(format, fmt::make_format_args(cell, id, team, type, no)));
    }
};

void MakeWorldHexa::LoadWorldAsync() {
    GameController::_continue = false;
    GameController::_resumeKeptTurn = true;
    _buildDone = false;
    if (!StartRoutine(LoadKeptWorld()).valid() && !_buildDone)
        EndBuild(false, "the world builder is not active");
}

engine::Routine MakeWorldHexa::LoadKeptWorld() {
    KeptLoad load;
    load.mode = GameController::_gameMode;
    load.user = UserData::Instance;
    GameController::_continue = false;
    GameController::_myWarden.clear();
    GameController::_enemyWarden.clear();
    auto state = ModelStable<GameState>::Instance();
    load.game = load.user ? load.user->GetPlayData(load.mode) : nullptr;
    if (!load.user || !state) {
        EndBuild(false, "no saved progress or game state");
        co_return;
    }
    if (!load.game || load.game->_player.empty() || !load.game->_player[0]) {
        EndBuild(false, "the kept game of mode " + std::to_string(load.mode) + " has no player");
        co_return;
    }
    auto& user = *load.user;
    auto& game = *load.game;
    // The map's extent comes from the kept cells (the builder stored its corner first).
    _hexMapSize = Point(-1, -1);
    std::vector<std::pair<Point, std::shared_ptr<GridData>>> cells;
    for (auto& [p, cell] : user.GetGridDataDic(load.mode))
        if (cell && IsOnMap(p)) cells.emplace_back(p, cell);
    if (cells.empty()) {
        EndBuild(false, "the kept game of mode " + std::to_string(load.mode) + " has no map cells");
        co_return;
    }
    user.InitPlayerData(load.mode);
    state->_mapLevel = game._mapLevel;
    state->_mapID = game._gameID;
    (load.mode == 0 ? user._recentPlayingCampaignIndex : user._recentStageIndex) = game._stageIndex;

    LoadPause pause{double(_delayBetweenSpawns) / 1000.0};
    auto* mesh = _hexaMesh.get();
    if (mesh) mesh->InitSharedMesh();
    for (auto& [p, cell] : cells) {
        // The saved game keeps no scene objects.
        cell->_objList.clear();
        cell->_oUpBuilding = nullptr;
        cell->_unitInfo = nullptr;
        cell->_planetObj = nullptr;
        int32_t tile = cell->_explorationType;
        SetGridUVMesh(p, IsOwnedTile(tile) ? TeamTile(cell->_teamID) : tile);
        if (LoadCellObject(p, *cell, load)) co_await pause;
        if (LoadBuilding(p, *cell, load)) co_await pause;
        if (LoadUnit(p, *cell, load)) co_await pause;
    }
    if (mesh) mesh->ApplySharedMesh();
    co_await pause;

    GridMover* focus = nullptr;
    for (auto& unit : game._player[0]->_unitList)
        if (unit) {
            focus = unit.get();
            break;
        }
    if (focus) {
        engine::Log::Infof("포커싱!! {}", focus->_currentGrid.ToString());
    } else if (!GameController::_myWarden.empty()) {
        focus = GameController::_myWarden.front().get();
    }
    if (!focus) {
        EndBuild(false, "the kept game leaves the player neither a flagship nor a unit");
        co_return;
    }
    if (load.skipped > 0)
        engine::Log::Warningf("MakeWorldHexa.LoadWorldAsync: {} kept records did not fit and were left out",
                              load.skipped);
    GameController::onFocusChange.Raise(focus);
    EndBuild(true, "");
}

bool MakeWorldHexa::LoadCellObject(Point p, GridData& cell, KeptLoad& load) {
    auto& user = *load.user;
    const GridType type = cell._type;
    glm::vec3 centre = GetPointFromMat(p);
    bool planetType = cell.CheckInPlanet() || type == GridType::BlackHole;
    // A black-hole zone cell carries the hole's id but no object of its own.
    if (type == GridType::BlackHole && cell._angle != 1) return false;

    std::shared_ptr<PlanetData> planet;
    if (planetType) {
        planet = user.GetPlanetData(cell._planetID, load.mode);
        if (!planet) {
            load.Skip("the {} on {} names planet {}, which the kept game lacks", EnumText(type), p.ToString(),
                      cell._planetID);
            return false;
        }
        if (planet->_grid != p) {
            load.Skip("planet {} belongs to {}, not to the {} on {}", cell._planetID,
                      planet->_grid.ToString(), EnumText(type), p.ToString());
            return false;
        }
    }

    if (type == GridType::PlanetWarden) {
        const int32_t owner = cell._teamID;
        auto ship =
            load.CheckUnit(p, cell._shipID, owner,
                           {"the flagship planet on {0} names unit {1}, which the kept game lacks",
                            "the flagship planet on {0} belongs to team {2}, which the kept game lacks",
                            "the flagship {1} on {0} has no ship design {3} {4}"});
        if (!ship) return false;
        auto* units = UnitPoolManager::Instance();
        engine::SceneObject* obj =
            units ? units->Spawn(ship->Template(), centre) : engine::SceneObject::Create("Warden");
        UpdateShipDesign(obj, ShipType::Warden, owner);
        GridMover* mover = MoverOf(obj);
        mover->SettingShip(owner, ship->_saveID, true, p, true);
        if (auto* controller = GameController::Instance()) controller->AddWarden(mover);
        cell.SetPlanet(planet->_saveID, GridType::PlanetWarden, obj->transform());
        cell.AddObject(mover->_model ? mover->_model.get() : obj, false);
        if (auto* trails = TrailObjectPoolManager::Instance()) {
            auto* marker = trails->MakePlanetTrail(obj->transform());
            planet->SetUIInfo(marker);
            mover->SetUIWardin(marker);
        }
        user.AddPlanet(planet, owner);
        return true;
    }

    if (planetType) {
        auto* planets = PlanetPoolManager::Instance();
        engine::SceneObject* obj = planets ? planets->Spawn(planet->Template(), centre, kNoRotation)
                                           : engine::SceneObject::Create("Planet");
        cell.SetPlanet(planet->_saveID, type, obj->transform());
        cell.AddObject(obj, false);
        if (type == GridType::BlackHole || cell._teamID < 0) return true;
        if (!load.IsTeam(cell._teamID)) {
            load.Skip("the planet on {} belongs to team {}, which the kept game lacks", p.ToString(),
                      cell._teamID);
            return true;
        }
        if (auto* trails = TrailObjectPoolManager::Instance())
            planet->SetUIInfo(trails->MakePlanetTrail(obj->transform()));
        user.AddPlanet(planet, cell._teamID);
        return true;
    }

    if (type != GridType::Comet && type != GridType::Asteroid && type != GridType::Gas &&
        type != GridType::Ice)
        return false;
    if (type == GridType::Comet) {
        if (cell._angle < 0) return false;
        if (size_t(cell._angle) >= _cometAngle.size()) {
            load.Skip("the comet on {} has angle {}, beyond the {} comet angles", p.ToString(), cell._angle,
                      _cometAngle.size());
            return false;
        }
    }
    auto row = PlanetModel::GetPlanet(type, 0);
    auto* planets = PlanetPoolManager::Instance();
    engine::SceneObject* obj = planets ? planets->Spawn(row ? row->GetTemplate(0) : "", centre, kNoRotation)
                                       : engine::SceneObject::Create("Environment");
    if (type == GridType::Comet)
        obj->transform()->setLocalEulerAngles({0, 0, float(_cometAngle[size_t(cell._angle)])});
    cell.AddObject(obj, false);
    return true;
}

bool MakeWorldHexa::LoadBuilding(Point p, GridData& cell, KeptLoad& load) {
    const BuildingType type = cell._buildingType;
    if (type == BuildingType::None) return false;
    auto planet = load.user->GetPlanetData(cell._planetID, load.mode);
    if (!planet) {
        load.Skip("the {} on {} names planet {}, which the kept game lacks", EnumText(type), p.ToString(),
                  cell._planetID);
        return false;
    }
    auto row = BuildingModel::GetBuilding(type);
    if (!row) {
        load.Skip("the {} on {} has no row in the building table", EnumText(type), p.ToString());
        return false;
    }
    auto* pool = BuildingPoolManager::Instance();
    engine::SceneObject* obj = pool ? pool->Create(pool::LoadTemplate(row->_template), GetPointFromMat(p))
                                    : engine::SceneObject::Create("Building");
    cell.AddObject(obj, row->_isUpgrade);
    if (auto* building = obj->GetComponent<UIBuilding>()) {
        building->Init(cell._teamID, p);
        if (type == BuildingType::StarLink) planet->SetStarLink(building);
    }
    if (type == BuildingType::StarLink)
        if (auto* controller = GameController::Instance()) controller->RegisterStarLink(planet);
    return true;
}

bool MakeWorldHexa::LoadUnit(Point p, GridData& cell, KeptLoad& load) {
    if (cell._type == GridType::BlackHole || cell._type == GridType::PlanetWarden || cell._shipID < 1)
        return false;
    auto ship = load.CheckUnit(p, cell._shipID, std::nullopt,
                               {"cell {0} holds unit {1}, which the kept game lacks",
                                "unit {1} on {0} belongs to team {2}, which the kept game lacks",
                                "unit {1} on {0} has no ship design {3} {4}"});
    if (!ship) return false;
    auto* units = UnitPoolManager::Instance();
    engine::SceneObject* obj =
        units ? units->Spawn(ship->Template(), GetPointFromMat(p)) : engine::SceneObject::Create("Unit");
    UpdateShipDesign(obj, ship->_type, ship->_teamID);
    GridMover* mover = MoverOf(obj);
    // Placed on a planet, the unit stands raised above it (SettingShip puts it there).
    mover->SettingShip(ship->_teamID, cell._shipID, false, p, true);
    // The model is what moves between cells (found by SettingShip after it joined the cell).
    cell.AddObject(mover->_model ? mover->_model.get() : obj, false);
    if (auto* trails = TrailObjectPoolManager::Instance())
        mover->SetUIInfo(trails->MakeTrail(mover->transform()));
    // A player unit kept on a planet it does not own may still occupy it.
    if (ship->_teamID == 0 && cell.CheckInPlanet() && cell._teamID != 0 && mover->_uiInfo &&
        mover->_uiInfo->_oOccupyBtn)
        mover->_uiInfo->_oOccupyBtn->SetActive(true);
    load.game->AddSpaceUnit(mover, ship->_teamID);
    return true;
}

}  // namespace QXPackage::Vorlane
