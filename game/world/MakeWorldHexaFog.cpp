// The world builder's tile rules: the tile of a cell for the player, the fog
// reveal, the opponents' discovery, black-hole zones and claiming territory.
#include <algorithm>

#include "engine/core/Log.h"
#include "framework/ModelStable.h"
#include "framework/Pref.h"
#include "game/data/GameState.h"
#include "game/data/GridData.h"
#include "game/data/PlanetData.h"
#include "game/data/PlayerScores.h"
#include "game/data/PrefGame.h"
#include "game/data/UserData.h"
#include "game/screens/battle/TrailObjectPoolManager.h"
#include "game/units/GridMover.h"
#include "game/units/TerritoryExtendEffect.h"
#include "game/units/UIBuilding.h"
#include "game/world/AreaPoolManager.h"
#include "game/world/GameController.h"
#include "game/world/HexaGridProceduralMesh.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/PtcPoolManager.h"

namespace QXPackage::Vorlane {

namespace {

// Turns changes of sight and ownership into tile codes on the mesh and in the cell records. Tile
// changes here end in WriteTile, which stores the final code as the cell's exploration type, the
// same field that decides whether a cell still counts as fogged. Reveals and claims open a mesh
// batch, paint, then apply it. A claim under fog records the owner without painting, and the later
// reveal takes the colour from that record. Borders are a separate step that reads the owners a
// claim has left.
bool Hidden(const GridData& cell) {
    return cell._explorationType == GridData::kUnexplored;
}

}  // namespace

// Colour index 3 gives tile 11. A missing game state or a team outside the colour list, -1
// included, falls back to tile 8, so the reveal tests for unowned cells before asking.
int32_t MakeWorldHexa::TeamTile(int32_t team) const {
    auto state = ModelStable<GameState>::Instance();
    int32_t colour = 0;
    if (state && team >= 0 && size_t(team) < state->_teamColorIndex.size())
        colour = state->_teamColorIndex[size_t(team)];
    return 8 + colour;
}

// Without a mesh the code is still stored on the cell. The batched form belongs between
// InitSharedMesh and ApplySharedMesh.
void MakeWorldHexa::WriteTile(Point grid, int32_t type, bool batch) {
    auto user = UserData::Instance;
    if (!user) return;
    auto cell = user->GetGridInfo(grid);
    int32_t code = type;
    // A cell team 0 cannot enter gets a shifted tile: 8 to 23 move up by 16 (11 becomes 27) and
    // other codes become 63. Codes 24 to 39 stay, so writing an already shifted code again does
    // not change it.
    if (code != 1 && !CheckMoveable(grid, 0)) {
        if (code >= 8 && code <= 23)
            code += 16;
        else if (code < 24 || code > 39)
            code = 63;
    }
    // Off-map records have no tile; a real cell's mesh index may be any value.
    if (auto* mesh = _hexaMesh.get(); mesh && IsOnMap(grid)) {
        if (batch)
            mesh->UpdateUV(cell->_index, code);
        else
            mesh->UpdateGridType(cell->_index, code);
    }
    cell->SetExplorationType(code);
}

void MakeWorldHexa::SetGridUVMesh(Point grid, int32_t type) {
    WriteTile(grid, type, true);
}

void MakeWorldHexa::SetGridMeshType(Point grid, int32_t type) {
    WriteTile(grid, type, false);
}

// Cells already revealed are skipped before any work, so overlapping reveals neither repaint tiles
// nor replay the opening effect.
void MakeWorldHexa::IlluminateArea(Point grid, int32_t fov, bool isPtc) {
    auto user = UserData::Instance;
    if (!user) return;
    auto* mesh = _hexaMesh.get();
    if (mesh) mesh->InitSharedMesh();
    for (const Point& p : NeighborsArea(grid, fov)) {
        if (!IsOnMap(p)) continue;
        auto cell = user->GetGridInfo(p);
        if (!Hidden(*cell)) continue;
        // One black-hole cell in sight uncovers the whole zone of its planet id, not just the
        // cells within range.
        if (cell->_type == GridType::BlackHole) {
            DisplayBlackholeZone(cell->_planetID);
        } else {
            SetGridUVMesh(p, cell->_teamID == -1 ? 2 : TeamTile(cell->_teamID));
        }
        cell->UpdateObjList();
        if (isPtc)
            if (auto* ptc = PtcPoolManager::Instance()) ptc->OpenTile(p);
        cell->AddFoundTeam(0);
    }
    if (mesh) mesh->ApplySharedMesh();
}

// Discovery by other teams paints nothing and leaves the player's fog alone.
void MakeWorldHexa::IlluminateArea(int32_t teamID, Point grid, int32_t fov, bool isPtc) {
    (void)isPtc;
    auto user = UserData::Instance;
    if (!user || teamID == 0) return;
    auto game = user->GetPlayData();
    auto side = game ? game->GetTeam(teamID) : nullptr;
    for (const Point& p : NeighborsArea(grid, fov)) {
        if (!IsOnMap(p)) continue;
        auto cell = user->GetGridInfo(p);
        cell->AddFoundTeam(teamID);
        // CheckRealMoveable also fails on a cell holding a unit, so that counts as blocked too.
        // Each blocked cell overwrites the one before, leaving the type of the last in the area.
        if (!CheckRealMoveable(p, teamID) && side) side->_learnTechOrder = cell->_type;
    }
}

void MakeWorldHexa::DisplayBlackholeZone(int32_t planetID) {
    engine::Log::Infof("DisplayBlackholeZone : {}", planetID);
    auto user = UserData::Instance;
    if (!user) return;
    auto planet = user->GetPlanetData(planetID);
    if (!planet) return;
    auto* mesh = _hexaMesh.get();
    if (mesh) mesh->InitSharedMesh();
    // The hole's own cell is painted whatever its state. Tile 2 is a request: WriteTile turns it
    // into 63 where team 0 cannot enter.
    SetGridUVMesh(planet->_grid, 2);
    for (const Point& p : planet->_orbitalRegion) {
        if (!IsOnMap(p)) continue;
        auto cell = user->GetGridInfo(p);
        if (!Hidden(*cell)) continue;
        SetGridUVMesh(p, 2);
        cell->AddFoundTeam(0);
    }
    if (mesh) mesh->ApplySharedMesh();
}

// Owned cells are left out, so a first claim takes no land from an earlier one. Positions are not
// checked, so users of the list must test IsOnMap.
std::vector<Point> MakeWorldHexa::NeighborsOnlyArea(Point center, int32_t range) const {
    std::vector<Point> out;
    for (const Point& p : NeighborsArea(center, range)) {
        auto cell = GetGridInfo(p);
        if (!cell || cell->_type == GridType::BlackHole || cell->_type == GridType::PlanetWarden ||
            cell->_teamID >= 0)
            continue;
        out.push_back(p);
    }
    return out;
}

void MakeWorldHexa::OccupyTerritory(Point pos, int32_t range, int32_t teamID) {
    auto user = UserData::Instance;
    if (!user) return;
    // Any cell carrying the planet's id will do as pos; the claim is centred on the planet's own
    // cell.
    auto planet = user->GetPlanetData(user->GetGridInfo(pos)->_planetID);
    if (!planet) {
        engine::Log::Warningf("MakeWorldHexa.OccupyTerritory: no planet on {}", pos.ToString());
        return;
    }
    OccupyTerritory(planet, range, teamID);
}

void MakeWorldHexa::OccupyTerritory(std::shared_ptr<PlanetData> planet, int32_t range, int32_t teamID) {
    auto user = UserData::Instance;
    if (!user || !planet) return;
    Point c = planet->_grid;
    auto centre = user->GetGridInfo(c);
    // Set before NeighborsOnlyArea runs: with a team of 0 or more, the centre then counts as taken
    // and stays out of its own orbital region.
    centre->_teamID = teamID;
    auto* mesh = _hexaMesh.get();
    if (mesh) mesh->InitSharedMesh();
    int32_t tile = TeamTile(teamID);
    // Painting stores a tile code and would lift the fog, so another team's claim is painted only
    // where the player has already seen the cell.
    if (teamID == 0 || !Hidden(*centre)) SetGridUVMesh(c, tile);
    if (planet->_teamID < 0) {
        engine::Log::Info("신규정복!!!");
        planet->_teamID = teamID;
        planet->_orbitalRegion = NeighborsOnlyArea(c, range);
        for (const Point& p : planet->_orbitalRegion) {
            if (!IsOnMap(p)) continue;
            auto cell = user->GetGridInfo(p);
            cell->_teamID = teamID;
            cell->_planetID = planet->_saveID;
            if (teamID == 0 || !Hidden(*cell)) SetGridUVMesh(p, tile);
        }
        user->AddPlanet(planet, teamID);
        if (auto* trails = TrailObjectPoolManager::Instance())
            planet->SetUIInfo(trails->MakePlanetTrail(centre->_planetObj.get()));
    } else {
        engine::Log::Info("재 점령!!!");
        // The old owner must be read before planet->_teamID changes below. The region stays as the
        // first claim built it; range now serves just the effect.
        user->RemovePlanet(planet, planet->_teamID);
        for (const Point& p : planet->_orbitalRegion) {
            if (!IsOnMap(p)) continue;
            auto cell = user->GetGridInfo(p);
            cell->_teamID = teamID;
            if (teamID == 0 || !Hidden(*cell)) SetGridUVMesh(p, tile);
            if (cell->_buildingType != BuildingType::None)
                for (auto& obj : cell->_objList)
                    if (obj)
                        if (auto* building = obj->GetComponent<UIBuilding>()) building->SetColor(teamID);
        }
        planet->_teamID = teamID;
        planet->SetUseStarLink(false);
        user->AddPlanet(planet, teamID);
        // A star link taken with the planet serves its new owner.
        bool hasLink = false;
        for (const Point& p : planet->_orbitalRegion)
            if (IsOnMap(p) && user->GetGridInfo(p)->_buildingType == BuildingType::StarLink) hasLink = true;
        if (auto* controller = GameController::Instance(); controller && hasLink)
            controller->RegisterStarLink(planet);
    }
    if (mesh) mesh->ApplySharedMesh();
    if (centre->_type == GridType::PlanetWarden && centre->_unitInfo)
        centre->_unitInfo->SetUIWardin(planet->PlanetInfo());
    // Tested after painting, so the player's own claim has uncovered the centre by now, while a
    // claim under fog plays no effect that would give it away.
    if (!Hidden(*centre))
        if (auto* effect = TerritoryExtendEffect::Instance())
            effect->Init(GetPointFromMat(c), 1, 1, range, teamID, 0);
    centre->_conquerUnit = nullptr;
    centre->_safeguardUnit = nullptr;
    auto tuning = Pref<PrefGame>::Instance();
    if (auto* controller = GameController::Instance())
        controller->_onScoreChange.Raise(
            PlayerScores(teamID, ScoreType::Exploration, c, tuning ? tuning->_expConquest : 0));
}

// The first pass draws the region's edges and collects neighbours the same team holds through
// another planet. The second redraws those, whose old lines would otherwise remain between two
// zones of one owner. Ownership must be written before this runs.
void MakeWorldHexa::BuildOuterBorder(std::shared_ptr<PlanetData> planet, int32_t team) {
    auto user = UserData::Instance;
    if (!user || !planet) return;
    std::vector<Point> retry;
    for (const Point& p : planet->_orbitalRegion)
        if (IsOnMap(p)) SetBoundaries(p, team, user->GetGridInfo(p)->_planetID, retry);
    auto* areas = AreaPoolManager::Instance();
    for (const Point& p : retry) {
        if (!IsOnMap(p)) continue;
        auto cell = user->GetGridInfo(p);
        // No pieces means no line to drop. A cell can be listed more than once; its current pieces
        // are removed before each redraw.
        if (cell->_boundary.empty()) continue;
        for (auto& piece : cell->_boundary)
            if (areas && piece) areas->RemoveBoundary(piece.get());
        SetBoundaries(p, team);
    }
}

void MakeWorldHexa::SetBoundaries(Point grid, int32_t team, int32_t planetID, std::vector<Point>& retryList) {
    auto user = UserData::Instance;
    auto* areas = AreaPoolManager::Instance();
    if (!user) return;
    auto cell = user->GetGridInfo(grid);
    cell->_boundary.clear();
    auto around = SearchArea(grid);
    for (size_t i = 0; i < around.size(); ++i) {
        // Off-map neighbours are skipped, so the map's rim gets no line.
        if (!IsOnMap(around[i])) continue;
        auto n = user->GetGridInfo(around[i]);
        if (n->_teamID != team) {
            if (!areas) continue;
            auto* piece = areas->ShowBoundary(team, GetPointFromMat(grid));
            // The neighbour's index sets the side: i = 0 turns the piece 60 degrees, i = 5 turns
            // it 360. This depends on the order of SearchArea's result.
            piece->transform()->setEulerAngles({0, 0, float(60 * i + 60)});
            cell->_boundary.emplace_back(piece);
        } else if (n->_planetID != planetID) {
            retryList.push_back(around[i]);
        }
    }
}

// Collects no retries, so a redraw does not spread to further zones. It clears the list without
// releasing pieces, which BuildOuterBorder does first.
void MakeWorldHexa::SetBoundaries(Point grid, int32_t team) {
    auto user = UserData::Instance;
    auto* areas = AreaPoolManager::Instance();
    if (!user || !areas) return;
    auto cell = user->GetGridInfo(grid);
    cell->_boundary.clear();
    auto around = SearchArea(grid);
    for (size_t i = 0; i < around.size(); ++i) {
        if (!IsOnMap(around[i])) continue;
        if (user->GetGridInfo(around[i])->_teamID == team) continue;
        auto* piece = areas->ShowBoundary(team, GetPointFromMat(grid));
        piece->transform()->setEulerAngles({0, 0, float(60 * i + 60)});
        cell->_boundary.emplace_back(piece);
    }
}

}  // namespace QXPackage::Vorlane
