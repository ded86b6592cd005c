/*
 * Lays out a new story or stage world as a chain of coroutines and answers questions about cells
 * for movement, combat and building. An entry point starts a kick-off routine, which fetches the
 * saved data and the map layout, creates the sides, awaits the shared layout routine and closes
 * through one function that sends the result event. Layout and queries work on the same cell
 * records, held by UserData, and the map's half extents decide which of them count, so both must
 * exist before anything is placed. Planets come before environment and territory because those
 * steps read the cell types and team numbers that planets leave behind. The hex geometry itself is
 * delegated to CheckHexaGrid.
 */
#include "game/world/MakeWorldHexa.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"
#include "framework/ModelStable.h"
#include "game/data/BuildingModel.h"
#include "game/data/CampaignModel.h"
#include "game/data/EnumText.h"
#include "game/data/GameState.h"
#include "game/data/GridData.h"
#include "game/data/HexaMapModel.h"
#include "game/data/HexaPlayData.h"
#include "game/data/PlanetData.h"
#include "game/data/PlanetModel.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/StageModel.h"
#include "game/data/UserData.h"
#include "game/screens/battle/TrailObjectPoolManager.h"
#include "game/units/GridMover.h"
#include "game/world/CheckHexaGrid.h"
#include "game/world/GameController.h"
#include "game/world/HexaGridProceduralMesh.h"
#include "game/world/PlanetPoolManager.h"
#include "game/world/UnitPoolManager.h"

namespace QXPackage::Vorlane {

namespace {

// Waits the pause of a build in real time; no wait at all when it is 0.
struct PauseAwaiter {
    double seconds;
    // Returning true skips the suspension altogether, so with a delay of 0 the layout runs on to
    // its next step without giving up the frame.
    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(engine::Routine::Handle h) const {
        // The wait is left in the coroutine's promise rather than timed here; RealSeconds keeps it
        // independent of game time.
        h.promise().wait = engine::detail::MakeWait(engine::WaitKind::RealSeconds, seconds);
    }
    void await_resume() const noexcept {}
};

std::shared_ptr<UserData> User() {
    return UserData::Instance;
}

const glm::quat kNoRotation(1, 0, 0, 0);

}  // namespace

// The grid assigned to this object wins over the singleton. The result can still be null, so each
// caller has its own answer for that case.
CheckHexaGrid* MakeWorldHexa::Grid() const {
    if (_hexaGrid) return _hexaGrid.get();
    return CheckHexaGrid::Instance();
}

// ---------------------------------------------------------------- generation

void MakeWorldHexa::InitWorld(int32_t mode) {
    // Forgets the previous map's extents. Until MakeWorldAsync sets new ones, IsOnMap takes its
    // answer from the stored cells instead.
    _hexMapSize = Point(-1, -1);
    if (auto user = User()) user->InitGridInfo(mode);
}

// Draws without repeats by removing each pick from a pool of 0..max-1. With max 5, a first draw at
// position 1 gives 1 and leaves {0, 2, 3, 4}, so position 1 then gives 2. Asking for more than max
// returns just max numbers, and a max of 0 returns an empty list.
std::vector<int32_t> MakeWorldHexa::DrawRandomNumber(int32_t max, int32_t count) {
    std::vector<int32_t> pool;
    for (int32_t i = 0; i < max; ++i) pool.push_back(i);
    std::vector<int32_t> out;
    auto& rng = engine::Random::Shared();
    for (int32_t i = 0; i < count && !pool.empty(); ++i) {
        // The result is used directly as an index, so this relies on the upper bound being
        // exclusive.
        int32_t at = rng.Range(0, int32_t(pool.size()));
        out.push_back(pool[size_t(at)]);
        pool.erase(pool.begin() + at);
    }
    return out;
}

// The same draws as the layouts' random cells.
GridType MakeWorldHexa::RandomEnvType() {
    return HexaMapModel::RandomEnvType();
}

GridType MakeWorldHexa::RandomPlanet() {
    return HexaMapModel::RandomPlanet();
}

// Common end of the story and stage builds. The flag is set before the event goes out, so whoever
// handles the event already sees the build as ended; the reason is used only on failure.
void MakeWorldHexa::EndBuild(bool ok, const std::string& why) {
    _buildDone = true;
    if (ok) {
        FsmEntity::SendEvent("ASYNC_END");
        return;
    }
    engine::Application::FailToStart("MakeWorldHexa: the world could not be built: " + why);
    FsmEntity::SendEvent("ASYNC_FAIL");
}

void MakeWorldHexa::MakeStoryWorldAsync() {
    GameController::_resumeKeptTurn = false;
    _buildDone = false;
    // An invalid handle alone does not prove that nothing ran: a kick-off that ended at once has
    // already gone through EndBuild. Without the _buildDone test such a build would send a second
    // event.
    if (!StartRoutine(StoryKickOff()).valid() && !_buildDone)
        EndBuild(false, "the world builder is not active");
}

void MakeWorldHexa::MakeStageWorldAsync() {
    GameController::_resumeKeptTurn = false;
    _buildDone = false;
    if (!StartRoutine(StageKickOff()).valid() && !_buildDone)
        EndBuild(false, "the world builder is not active");
}

// Prepares a story game from the chapter named by the game state. Every early exit calls EndBuild
// first, because a plain co_return would leave the listeners waiting for an event that never
// comes.
engine::Routine MakeWorldHexa::StoryKickOff() {
    auto user = User();
    auto state = ModelStable<GameState>::Instance();
    if (!user || !state) {
        EndBuild(false, "no saved progress or game state");
        co_return;
    }
    user->_writeStroy = true;
    InitWorld(0);
    auto chapter = CampaignModel::GetCampaign(state->_mapID);
    if (!chapter) {
        EndBuild(false, "no chapter \"" + state->_mapID + "\"");
        co_return;
    }
    auto map = HexaMapModel::GetHexaMap(chapter->_hexMapId);
    if (!map) {
        EndBuild(false, "no map layout \"" + chapter->_hexMapId + "\"");
        co_return;
    }
    state->_mapLevel = chapter->_level;
    auto play = user->NewPlayData(chapter->id);
    play->_mapLevel = chapter->_level;
    play->_stageIndex = user->_recentPlayingCampaignIndex;
    // A new world starts before turn 1: the first MyTurn opens turn 1.
    play->_turn.SetValue(0);
    // The bonus from the game state lengthens the layout's turn limit here; a stage game takes the
    // layout's limit unchanged.
    play->_maxTurn = map->_maxTurn + state->_turnBonus;
    // The player has to be pushed first. A side's position in _player is its team number
    // throughout the layout, so the player is 0 and the enemies follow as i + 1: two enemies give
    // teams 1 and 2.
    auto player = std::make_shared<UserState>(TeamType::None, 0);
    player->_star.SetValue(30);
    play->_player.push_back(player);
    for (size_t i = 0; i < chapter->_enemys.size(); ++i) {
        auto side = std::make_shared<UserState>(chapter->_enemys[i], int32_t(i) + 1);
        side->_star.SetValue(50);
        play->_player.push_back(side);
    }
    user->SettingEquipment();
    // The awaited routine hands back no value; it reports through _buildOk, which is read right
    // after it ends.
    co_await MakeWorldAsync(map, play);
    EndBuild(_buildOk, "the map could not be laid out");
}

// Follows the same path as the story kick-off, but the level alone drives the game: the first
// stage row picks a map and generates the enemies for it, and no chapter is involved.
engine::Routine MakeWorldHexa::StageKickOff() {
    auto user = User();
    auto state = ModelStable<GameState>::Instance();
    if (!user || !state) {
        EndBuild(false, "no saved progress or game state");
        co_return;
    }
    user->_writeStage = true;
    InitWorld(1);
    // Only the first row of the table is used, so a missing table, an empty one and a null first
    // row all end the build the same way.
    auto& rows = ModelList<StageModel>::list;
    if (!rows || rows->empty() || !rows->front()) {
        EndBuild(false, "no stage table");
        co_return;
    }
    auto stage = rows->front();
    int32_t level = user->_recentStageIndex;
    // The map is drawn at random, which is why the failure text below names both the drawn layout
    // and the level.
    std::string mapId = stage->GetRandomMap(level);
    auto map = HexaMapModel::GetHexaMap(mapId);
    if (!map) {
        EndBuild(false, "no map layout \"" + mapId + "\" for stage level " + std::to_string(level));
        co_return;
    }
    auto play = user->NewPlayData(stage->id);
    play->_stageIndex = level;
    play->_mapLevel = level;
    int32_t backgrounds = int32_t(stage->_background.size());
    // An empty background list gives index 0 without a draw, since there would be no range to draw
    // from.
    play->_backgroundIndex = backgrounds > 0 ? engine::Random::Shared().Range(0, backgrounds) : 0;
    play->_turn.SetValue(0);
    play->_maxTurn = map->_maxTurn;
    state->_mapLevel = level;
    const auto& enemies = stage->GenerateEnemy(level);
    auto player = std::make_shared<UserState>(TeamType::None, 0);
    player->_star.SetValue(30);
    play->_player.push_back(player);
    for (size_t i = 0; i < enemies.size(); ++i) {
        auto side = std::make_shared<UserState>(enemies[i], int32_t(i) + 1);
        side->_star.SetValue(50);
        play->_player.push_back(side);
    }
    user->SettingEquipment();
    engine::Log::Infof("스테이지 난이도 : {}", level);
    co_await MakeWorldAsync(map, play);
    EndBuild(_buildOk, "the map could not be laid out");
}

// Turns a layout into cells, objects and units in a fixed order, pausing between placements. It
// sends no event itself; the kick-off that awaits it does. The shared pointers are taken by value
// so that both models stay alive while the coroutine is suspended.
engine::Routine MakeWorldHexa::MakeWorldAsync(std::shared_ptr<HexaMapModel> mapModel,
                                              std::shared_ptr<HexaPlayData> playData) {
    // Stays false until the last line, so any early co_return counts as a failed build.
    _buildOk = false;
    auto user = User();
    if (!user || !mapModel || !playData) co_return;
    // Milliseconds become seconds: the default of 10 gives 0.01.
    PauseAwaiter pause{double(_delayBetweenSpawns) / 1000.0};
    Point size = mapModel->_hexMapSize;
    // Zero is allowed and means a single column or row. The upper limit is checked before any cell
    // is created, as the cell count grows with the product of both extents.
    if (size.x < 0 || size.y < 0 || size.x > HexaMapModel::kMaxHalfExtent ||
        size.y > HexaMapModel::kMaxHalfExtent) {
        engine::Log::Errorf("MakeWorldHexa: map \"{}\" has a half extent {} outside 0..{}", mapModel->id,
                            size.ToString(), HexaMapModel::kMaxHalfExtent);
        co_return;
    }
    // Must be set before the steps below, which ask IsOnMap about each layout entry.
    _hexMapSize = size;
    auto* mesh = _hexaMesh.get();

    // 1. Cells, column by column, all hidden.
    if (mesh) mesh->InitSharedMesh();
    auto& cells = user->GetGridDataDic();
    // Both ends are included, so half extents of 3 and 2 give 7 columns of 5 cells, 35 in all.
    // Starting at the negative corner matches what IsOnMap expects of the first stored cell.
    for (int32_t x = -size.x; x <= size.x; ++x) {
        for (int32_t y = -size.y; y <= size.y; ++y) {
            Point p(x, y);
            int32_t index = mesh ? mesh->GetIndexFromPoint(p) : 0;
            // The record is stored before its tile is written. Without a mesh every cell gets
            // index 0.
            cells[p] = std::make_shared<GridData>(p, index);
            SetGridUVMesh(p, GridData::kUnexplored);
        }
    }
    // Applied once after the whole loop instead of once per cell.
    if (mesh) mesh->ApplySharedMesh();
    co_await pause;

    // 2. Flagship planets and planets.
    size_t players = playData->_player.size();
    // Indexed by team number. Steps 4 and 5 read the start cells from here, so an entry has to be
    // filled while the planets are placed.
    std::vector<Point> flagshipCells(players, Point(0, 0));
    std::vector<int32_t> draws;
    // Picks one layout entry per side; the chosen entries become flagship planets whatever type
    // the layout gives them.
    if (mapModel->_randomSelection)
        draws = DrawRandomNumber(int32_t(mapModel->_planetEntities.size()), int32_t(players));
    for (size_t i = 0; i < mapModel->_planetEntities.size(); ++i) {
        const auto& entity = mapModel->_planetEntities[i];
        if (!IsOnMap(entity._grid)) continue;
        auto cell = user->GetGridInfo(entity._grid);
        if (mapModel->_randomSelection) {
            auto drawn = std::find(draws.begin(), draws.end(), int32_t(i));
            if (drawn != draws.end()) {
                // The position within the draws is the team, not the entry's own index. With draws
                // {4, 1, 3}, entry 4 belongs to team 0 and entry 1 to team 1.
                size_t t = size_t(drawn - draws.begin());
                flagshipCells[t] = entity._grid;
                // The team has to be on the cell before MakePlanet runs, because MakePlanet reads
                // the Warden's owner from there.
                cell->_teamID = int32_t(t);
                MakePlanet(GridType::PlanetWarden, entity._grid);
            } else {
                MakePlanet(entity._entity, entity._grid);
            }
        } else if (entity._entity == GridType::PlanetWarden && entity._angle >= 0 &&
                   size_t(entity._angle) < players) {
            // In a fixed layout a flagship entry's _angle holds a team number rather than a
            // direction.
            flagshipCells[size_t(entity._angle)] = entity._grid;
            cell->_teamID = entity._angle;
            MakePlanet(GridType::PlanetWarden, entity._grid);
        } else if (entity._entity == GridType::PlanetWarden) {
            // Reached when the layout names a team the game does not have, such as team 3 in a
            // game of three sides (0 to 2). The entry is dropped, because its number could not
            // index flagshipCells.
            engine::Log::Warningf(
                "MakeWorldHexa: flagship planet at {} names team {} of a game with {} teams",
                entity._grid.ToString(), entity._angle, players);
            continue;
        } else {
            MakePlanet(entity._entity, entity._grid);
        }
        co_await pause;
    }

    // 3. Environment.
    for (const auto& entity : mapModel->_envEntities) {
        if (!IsOnMap(entity._grid)) continue;
        auto cell = user->GetGridInfo(entity._grid);
        // Planets and black-hole zones have already typed their cells, so they win over
        // environment. Black holes belong to the planet step, which also marks their zone.
        if (cell->_type != GridType::None || entity._entity == GridType::BlackHole) continue;
        MakeEnvironment(entity._entity, entity._grid, entity._angle);
        co_await pause;
    }

    // 4. Territory.
    for (const Point& c : flagshipCells) {
        auto cell = user->GetGridInfo(c);
        // A start cell without an owner has no territory to claim.
        if (cell->_teamID < 0) continue;
        engine::Log::Infof("점령 : {}", EnumText(cell->_type));
        OccupyTerritory(c, 1, cell->_teamID);
        co_await pause;
    }

    // 5. First units.
    for (size_t t = 0; t < flagshipCells.size(); ++t) {
        engine::Log::Infof("우주선 배치 : {}", EnumText(user->GetGridInfo(flagshipCells[t])->_type));
        // Runs after territory has been claimed for all sides; the index is again the team number.
        FirstMakeUnit(ShipType::Observer, flagshipCells[t], int32_t(t));
        co_await pause;
    }

    // 6. Focus on the player's first unit, else on the player's flagship.
    GridMover* focus = nullptr;
    if (!playData->_player.empty() && playData->_player[0]) {
        // Null entries are skipped, so the focus is the first unit that exists.
        for (auto& unit : playData->_player[0]->_unitList)
            if (unit) {
                focus = unit.get();
                break;
            }
    }
    if (focus) {
        engine::Log::Infof("포커싱!! {}", focus->_currentGrid.ToString());
    } else if (auto* controller = GameController::Instance()) {
        focus = controller->FindWardenMover(0);
    }
    // With neither a unit nor a Warden no event is raised, and the build still succeeds.
    if (focus) GameController::onFocusChange.Raise(focus);
    _buildOk = true;
}

// Creates the saved record first, then the scene object, and ties both to the cell through the
// record's _saveID. For a flagship the caller must have set the cell's team beforehand. Returns
// null only when there is no user data.
std::shared_ptr<PlanetData> MakeWorldHexa::MakePlanet(GridType type, Point pos) {
    auto user = User();
    if (!user) return nullptr;
    auto planet = user->CreatePlanetData(type, pos);
    auto cell = user->GetGridInfo(pos);
    glm::vec3 centre = GetPointFromMat(pos);
    engine::SceneObject* obj = nullptr;
    if (type == GridType::PlanetWarden) {
        int32_t owner = cell->_teamID;
        auto ship = user->CreateSpaceShipData(ShipType::Warden, owner, GameController::_gameMode);
        auto* units = UnitPoolManager::Instance();
        // Without a pool a bare scene object takes the model's place, so the rest of the set-up
        // still has a transform to work with.
        obj = units ? units->Spawn(ship->Template(), centre) : engine::SceneObject::Create("Warden");
        cell->SetPlanet(planet->_saveID, GridType::PlanetWarden, obj->transform());
        engine::Log::Infof("워든 행성 등록{} : {}, {}", pos.ToString(), planet->_saveID, EnumText(type));
        UpdateShipDesign(obj, ShipType::Warden, owner);
        // An object that already carries a GridMover keeps it; adding another would leave two on
        // the same object.
        auto* mover = obj->GetComponent<GridMover>();
        if (!mover) mover = obj->AddComponent<GridMover>();
        mover->InitWarden(owner, ship->_saveID, pos);
        if (auto* controller = GameController::Instance()) controller->AddWarden(mover);
        // The cell's object is the Warden's model, which the fog shows or hides.
        if (mover->_model) cell->AddObject(mover->_model.get(), false);
        return planet;
    } else {
        auto* planets = PlanetPoolManager::Instance();
        obj = planets ? planets->Spawn(planet->Template(), centre, kNoRotation)
                      : engine::SceneObject::Create("Planet");
        cell->SetPlanet(planet->_saveID, type, obj->transform());
        if (type == GridType::BlackHole) {
            cell->AddObject(obj, false);
            // Set on the centre alone; the zone loop below leaves _angle untouched.
            cell->_angle = 1;
            // The region is stored whole, including cells beyond the map's edge, while only cells
            // on the map are marked. Each marked cell carries the hole's _saveID, so the planet
            // can be found from anywhere in its zone.
            planet->_orbitalRegion = NeighborsArea(pos, 2);
            for (const Point& p : planet->_orbitalRegion) {
                if (!IsOnMap(p)) continue;
                auto zone = user->GetGridInfo(p);
                zone->_type = GridType::BlackHole;
                zone->_planetID = planet->_saveID;
            }
            return planet;
        }
    }
    cell->AddObject(obj, false);
    return planet;
}

// Fills an empty cell and leaves an occupied one alone, so a repeated entry for the same cell has
// no effect.
void MakeWorldHexa::MakeEnvironment(GridType type, Point pos, int32_t angle) {
    auto user = User();
    if (!user || type == GridType::None || !IsOnMap(pos)) return;
    auto cell = user->GetGridInfo(pos);
    if (cell->_type != GridType::None) return;
    // A comet entry with a negative angle only gives the cell its type: no object is spawned and
    // no angle is stored.
    if (type == GridType::Comet && angle < 0) {
        cell->_type = GridType::Comet;
        return;
    }
    auto row = PlanetModel::GetPlanet(type, 0);
    std::string path = row ? row->GetTemplate(0) : "";
    auto* planets = PlanetPoolManager::Instance();
    engine::SceneObject* obj = planets ? planets->Spawn(path, GetPointFromMat(pos), kNoRotation)
                                       : engine::SceneObject::Create("Environment");
    if (type == GridType::Comet) {
        // The angle is an index into _cometAngle, not degrees: with the default table 1 gives 300
        // and 3 gives 60. An index past the end gives 0 degrees.
        float degrees = size_t(angle) < _cometAngle.size() ? float(_cometAngle[size_t(angle)]) : 0.0f;
        obj->transform()->setLocalEulerAngles({0, 0, degrees});
        // The index is kept, not the degrees, so the table is needed again to turn it into a
        // rotation.
        cell->_angle = angle;
    }
    cell->_type = type;
    cell->AddObject(obj, false);
}

// ---------------------------------------------------------------- queries

bool MakeWorldHexa::IsOnMap(Point pos) const {
    Point size = _hexMapSize;
    if (size.x < 0 || size.y < 0) {
        // A kept game: the first cell the builder stored is the map's corner (-x, -y).
        auto user = User();
        // This fallback is worked out afresh on each call; the method is const and leaves
        // _hexMapSize as it is.
        if (!user) return false;
        auto& cells = user->GetGridDataDic();
        if (cells.empty()) return false;
        const auto& first = *cells.begin();
        // A positive coordinate cannot belong to the corner (-x, -y), so the extents cannot be
        // derived. The answer then comes from the record itself, and records marked kOffMapIndex
        // do not count.
        if (first.first.x > 0 || first.first.y > 0) {
            auto it = cells.find(pos);
            return it != cells.end() && it->second && it->second->_index != GridData::kOffMapIndex;
        }
        // A first cell of (-4, -3) gives extents (4, 3): (4, -3) is on the map and (5, 0) is not.
        size = Point(-first.first.x, -first.first.y);
    }
    return pos.x >= -size.x && pos.x <= size.x && pos.y >= -size.y && pos.y <= size.y;
}

// Looks in the records of the current game mode. The result may be null, so callers test it before
// use.
std::shared_ptr<GridData> MakeWorldHexa::GetGridInfo(Point pos) const {
    auto user = User();
    return user ? user->GetGridInfo(pos, GameController::_gameMode) : nullptr;
}

// A default CheckHexaGrid steps in when the scene has none, so positions can be computed even
// then. The two neighbour look-ups below do the same.
glm::vec3 MakeWorldHexa::GetPointFromMat(Point pos) const {
    if (auto* grid = Grid()) return grid->GetPointFromMat(pos);
    CheckHexaGrid defaults;
    return defaults.GetPointFromMat(pos);
}

std::array<Point, 6> MakeWorldHexa::SearchArea(Point center) const {
    if (auto* grid = Grid()) return grid->SearchArea(center);
    CheckHexaGrid defaults;
    return defaults.SearchArea(center);
}

std::vector<Point> MakeWorldHexa::NeighborsArea(Point center, int32_t range) const {
    if (auto* grid = Grid()) return grid->NeighborsArea(center, range);
    CheckHexaGrid defaults;
    return defaults.NeighborsArea(center, range);
}

std::vector<Point> MakeWorldHexa::NeighborsArea(int32_t teamID, Point center, int32_t range, int32_t atkRange,
                                                std::vector<Point>& atkList) const {
    // Cleared up front so that cells from an earlier call do not survive when there is no grid to
    // fill the list.
    atkList.clear();
    auto* grid = Grid();
    return grid ? grid->NeighborsMoveArea(teamID, center, range, atkRange, atkList) : std::vector<Point>();
}

// Unlike the plain neighbour look-ups this has no default grid to fall back on: without a grid
// nothing is in range.
std::vector<Point> MakeWorldHexa::GetAttackList(Point center, int32_t atkRange) const {
    auto* grid = Grid();
    return grid ? grid->GetAttackList(center, atkRange) : std::vector<Point>();
}

void MakeWorldHexa::HideSnapedArea() {
    if (auto* grid = Grid()) grid->HideSnapedArea();
}

// Judges terrain only and ignores any unit on the cell; CheckRealMoveable adds that test.
// Asteroid, gas and ice each need their tech, while types not listed here are open to everyone.
bool MakeWorldHexa::CheckMoveable(Point grid, int32_t teamID) const {
    auto user = User();
    if (!user) return false;
    switch (user->GetGridInfo(grid)->_type) {
        case GridType::BlackHole:
        case GridType::PlanetWarden:
            return false;
        case GridType::Asteroid:
            return user->IsLearned(TechType::Rock_a2, teamID);
        case GridType::Gas:
            return user->IsLearned(TechType::Gas_a2, teamID);
        case GridType::Ice:
            return user->IsLearned(TechType::Ice_a2, teamID);
        default:
            return true;
    }
}

// For the three tech-bound terrains either the ship's own ability or the side's tech is enough. A
// null mover leaves just the tech, and other types go to the side's rule, which keeps black holes
// and flagship planets closed.
bool MakeWorldHexa::CheckMoveable(GridMover* mover, Point grid, int32_t teamID) const {
    auto user = User();
    if (!user) return false;
    auto info = mover ? mover->GetShipInfo() : nullptr;
    switch (user->GetGridInfo(grid)->_type) {
        case GridType::Asteroid:
            return (info && info->canMoveOnRock()) || user->IsLearned(TechType::Rock_a2, teamID);
        case GridType::Gas:
            return (info && info->canMoveOnGas()) || user->IsLearned(TechType::Gas_a2, teamID);
        case GridType::Ice:
            return (info && info->canMoveOnIce()) || user->IsLearned(TechType::Ice_a2, teamID);
        default:
            return CheckMoveable(grid, teamID);
    }
}

// Occupancy is tested first, so a cell holding a unit of any side is refused whatever its terrain.
bool MakeWorldHexa::CheckRealMoveable(Point grid, int32_t teamID) const {
    auto cell = GetGridInfo(grid);
    if (!cell || cell->_unitInfo) return false;
    return CheckMoveable(grid, teamID);
}

bool MakeWorldHexa::CheckRealMoveable(GridMover* mover, Point grid, int32_t teamID) const {
    auto cell = GetGridInfo(grid);
    if (!cell || cell->_unitInfo) return false;
    return CheckMoveable(mover, grid, teamID);
}

// Holds the same three conditions as the CheckMoveable overload that takes a mover, so a change to
// either has to be made in both. Without user data all three stay false.
MakeWorldHexa::TerrainAccess MakeWorldHexa::GetTerrainAccess(GridMover* mover, int32_t teamID) const {
    TerrainAccess access;
    auto user = User();
    if (!user) return access;
    auto info = mover ? mover->GetShipInfo() : nullptr;
    access.rock = (info && info->canMoveOnRock()) || user->IsLearned(TechType::Rock_a2, teamID);
    access.gas = (info && info->canMoveOnGas()) || user->IsLearned(TechType::Gas_a2, teamID);
    access.ice = (info && info->canMoveOnIce()) || user->IsLearned(TechType::Ice_a2, teamID);
    return access;
}

// Repeats the occupancy and terrain rules of CheckRealMoveable on a ready cell. A new blocked or
// tech-bound type has to be added in both places, or searches and single checks will disagree.
bool MakeWorldHexa::CanEnter(const GridData& cell, const TerrainAccess& access) {
    if (cell._unitInfo) return false;
    switch (cell._type) {
        case GridType::BlackHole:
        case GridType::PlanetWarden:
            return false;
        case GridType::Asteroid:
            return access.rock;
        case GridType::Gas:
            return access.gas;
        case GridType::Ice:
            return access.ice;
        default:
            return true;
    }
}

// Hostility exists only between the player, team 0, and the others: 0 and 2 are foes, 1 and 2 are
// not, and a team is no foe of itself.
bool MakeWorldHexa::CheckFriendOrFoe(int32_t teamID, int32_t otherID) {
    return teamID != otherID && (teamID == 0 || otherID == 0);
}

// Stops at the first living foe in the order of NeighborsArea, which need not be the closest one.
// When it returns false, other is null.
bool MakeWorldHexa::CheckAttackUnit(int32_t teamID, Point center, int32_t range, GridMover*& other) const {
    other = nullptr;
    for (const Point& p : NeighborsArea(center, range)) {
        auto cell = GetGridInfo(p);
        GridMover* unit = cell ? cell->_unitInfo.get() : nullptr;
        if (unit && unit->_isAlive && unit->_teamID != teamID && CheckFriendOrFoe(teamID, unit->_teamID)) {
            other = unit;
            return true;
        }
    }
    return false;
}

// Finds the target by looking at who stands on the cells in attack range, so a living unit that no
// cell there refers to is not found. The target's team is not tested.
bool MakeWorldHexa::FindAlliedShipsNearby(Point center, GridMover* target, int32_t range) const {
    if (!target || !target->_isAlive) return false;
    for (const Point& p : GetAttackList(center, range)) {
        auto cell = GetGridInfo(p);
        if (cell && cell->_unitInfo.get() == target) return true;
    }
    return false;
}

bool MakeWorldHexa::FindAlliedShipsNearby(Point center, const std::vector<GridMover*>& target, int32_t range,
                                          int32_t& index) const {
    std::vector<int32_t> found;
    for (size_t i = 0; i < target.size(); ++i)
        if (FindAlliedShipsNearby(center, target[i], range)) found.push_back(int32_t(i));
    // An index of 0 is also a valid hit, so only the return value tells whether something was
    // found.
    if (found.empty()) {
        index = 0;
        return false;
    }
    // The draw is over the hits, and the hit holds the index into target. If entries 0 and 2 of
    // three are in range, found is {0, 2} and the result is 0 or 2.
    index = found[size_t(engine::Random::Shared().Range(0, int32_t(found.size())))];
    return true;
}

// Finds one step toward a position. It takes the first enterable neighbour that is strictly
// closer, not the best one: from a squared distance of 9, a neighbour at 4 is taken even if a
// later one is at 1. Entry is judged by the side's techs alone. On failure reachable stays at
// center.
bool MakeWorldHexa::SearchReachableArea(int32_t teamID, Point center, glm::vec3 reachablePos,
                                        Point& reachable) const {
    reachable = center;
    auto sqr = [](glm::vec3 a, glm::vec3 b) {
        glm::vec3 d = a - b;
        return d.x * d.x + d.y * d.y + d.z * d.z;
    };
    float d0 = sqr(reachablePos, GetPointFromMat(center));
    for (const Point& n : SearchArea(center)) {
        if (!CheckRealMoveable(n, teamID)) continue;
        // Standing exactly on the position, no neighbour can be closer, so any enterable one is
        // accepted.
        if (d0 == 0 || sqr(reachablePos, GetPointFromMat(n)) < d0) {
            reachable = n;
            return true;
        }
    }
    return false;
}

// Runs the search for a ship's cell and drops the cell it finds; only whether there is one matters
// here.
bool MakeWorldHexa::CheckPointHasShipBuildSpace(Point point, int32_t teamID) const {
    Point cell;
    return FindShipCell(point, teamID, cell);
}

bool MakeWorldHexa::CheckInPlanet(Point grid) const {
    auto cell = GetGridInfo(grid);
    return cell && cell->CheckInPlanet();
}

// Sets a mark on the cell record that CheckMoveArea reads back. It stays until MoveAreaOff clears
// it, and a missing cell is ignored.
void MakeWorldHexa::MoveAreaOn(Point grid) {
    if (auto cell = GetGridInfo(grid)) cell->_movableArea = true;
}

void MakeWorldHexa::MoveAreaOff(Point grid) {
    if (auto cell = GetGridInfo(grid)) cell->_movableArea = false;
}

bool MakeWorldHexa::CheckMoveArea(Point grid) const {
    auto cell = GetGridInfo(grid);
    return cell && cell->_movableArea;
}

// Collects what surrounds the cell, offers each building row whose condition is met, then strikes
// out the types listed on the cell's planet. The result follows the order of the building table.
std::vector<BuildingType> MakeWorldHexa::GetBuildList(Point grid) const {
    engine::Log::Info("건물 검사!");
    std::vector<BuildingType> result;
    auto user = User();
    if (!user) return result;
    std::vector<BuildingType> nearBuildings;
    std::vector<GridType> nearPlanets;
    for (const Point& n : SearchArea(grid)) {
        auto cell = user->GetGridInfo(n);
        if (cell->_buildingType != BuildingType::None &&
            std::find(nearBuildings.begin(), nearBuildings.end(), cell->_buildingType) == nearBuildings.end())
            nearBuildings.push_back(cell->_buildingType);
        // Star is the only neighbouring type gathered, so it is the only _ambientPlanetType a row
        // can match below.
        if (cell->_type == GridType::Star &&
            std::find(nearPlanets.begin(), nearPlanets.end(), GridType::Star) == nearPlanets.end())
            nearPlanets.push_back(GridType::Star);
    }
    auto cell = user->GetGridInfo(grid);
    auto has = [&](BuildingType t) { return std::find(result.begin(), result.end(), t) != result.end(); };
    if (auto& rows = ModelList<BuildingModel>::list) {
        for (const auto& row : *rows) {
            if (!row) continue;
            // A row with no condition at all is offered everywhere. One that sets only _buildType
            // is not unconditional and matches none of the branches below, so it is left out.
            bool none = row->_gridType == GridType::None && row->_buildType == BuildingType::None &&
                        row->_ambientBuildType == BuildingType::None &&
                        row->_ambientPlanetType == GridType::None;
            // The conditions are alternatives: a row whose _gridType does not fit can still
            // qualify through its neighbours. The neighbouring planet is consulted only when the
            // row names no neighbouring building.
            if (none || (row->_gridType != GridType::None && row->_gridType == cell->_type)) {
                result.push_back(row->_type);
            } else if (row->_ambientBuildType != BuildingType::None) {
                if (std::find(nearBuildings.begin(), nearBuildings.end(), row->_ambientBuildType) !=
                        nearBuildings.end() &&
                    !has(row->_type))
                    result.push_back(row->_type);
            } else if (row->_ambientPlanetType != GridType::None) {
                if (std::find(nearPlanets.begin(), nearPlanets.end(), row->_ambientPlanetType) !=
                        nearPlanets.end() &&
                    !has(row->_type))
                    result.push_back(row->_type);
            }
        }
    }
    // A cell without a planet record has nothing to strike out, so the list is returned as it
    // stands.
    auto planet = user->GetPlanetData(cell->_planetID);
    if (!planet) return result;
    for (BuildingType once : planet->_onlyOneBuildList) {
        auto it = std::find(result.begin(), result.end(), once);
        if (it != result.end()) result.erase(it);
    }
    return result;
}

}  // namespace QXPackage::Vorlane

// Makes these methods reachable by name through the type registry. The strings are what callers
// look up, so renaming a method must leave them unchanged or update those callers too.
ENGINE_REFLECT(QXPackage::Vorlane::MakeWorldHexa) {
    type.Method("MakeStoryWorldAsync", &QXPackage::Vorlane::MakeWorldHexa::MakeStoryWorldAsync);
    type.Method("MakeStageWorldAsync", &QXPackage::Vorlane::MakeWorldHexa::MakeStageWorldAsync);
    type.Method("HideSnapedArea", &QXPackage::Vorlane::MakeWorldHexa::HideSnapedArea);
}
