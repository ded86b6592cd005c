// The world builder's map queries, fog reveal, territory claim and unit
// placement in their smallest working form, as the units and the turn
// controller use them. The full world (tiles, boundaries, pools, effects)
// replaces this file.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "framework/ModelList.h"
#include "game/data/BuildingModel.h"
#include "game/data/GridData.h"
#include "game/data/PlanetData.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/UserData.h"
#include "game/units/GridMover.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"

namespace QXPackage::Vorlane {

// Answers what stands on a cell, who may enter it and what can be built there, and applies
// reveals, claims and new units to the same records. Cell lookups go through GetGridInfo, which
// reads the current game mode; without user data it hands out a fresh record, so callers can read
// it but changes to it are not kept. Entry tests build on each other: terrain and team first, then
// occupancy, and the step search, the build-space check and unit placement all use the combined
// test.
std::shared_ptr<GridData> MakeWorldHexa::GetGridInfo(Point pos) const {
    auto user = UserData::Instance;
    return user ? user->GetGridInfo(pos, GameController::_gameMode) : std::make_shared<GridData>(pos);
}

// Lists cells with a unit of any team, alive or not; callers do their own filtering.
std::vector<Point> MakeWorldHexa::GetAttackList(Point center, int32_t atkRange) const {
    std::vector<Point> out;
    for (const Point& p : NeighborsArea(center, atkRange))
        if (GetGridInfo(p)->_unitInfo) out.push_back(p);
    return out;
}

// A ship's ability to cross rock, gas or ice is tested first and skips the team rule. Other
// terrain, or a mover without ship data, falls through to the general check.
bool MakeWorldHexa::CheckMoveable(const GridMover& mover, Point grid, int32_t teamID) const {
    auto data = mover.GetShipInfo();
    if (data) {
        GridType type = GetGridInfo(grid)->_type;
        if (type == GridType::Asteroid && data->canMoveOnRock()) return true;
        if (type == GridType::Gas && data->canMoveOnGas()) return true;
        if (type == GridType::Ice && data->canMoveOnIce()) return true;
    }
    return CheckMoveable(grid, teamID);
}

// Any unit blocks the cell, including one of the asking team.
bool MakeWorldHexa::CheckRealMoveable(Point grid, int32_t teamID) const {
    if (GetGridInfo(grid)->_unitInfo) return false;
    return CheckMoveable(grid, teamID);
}

bool MakeWorldHexa::CheckRealMoveable(const GridMover& mover, Point grid, int32_t teamID) const {
    if (GetGridInfo(grid)->_unitInfo) return false;
    return CheckMoveable(mover, grid, teamID);
}

// Team 0 is at war with every other team, while the others never fight each other: 0 and 2 are
// foes, 1 and 2 are not.
bool MakeWorldHexa::CheckFriendOrFoe(int32_t teamID, int32_t otherID) {
    return teamID != otherID && (teamID == 0 || otherID == 0);
}

// Takes the first living foe in the order of NeighborsArea, which need not be the nearest. On
// failure other is set to null.
bool MakeWorldHexa::CheckAttackUnit(int32_t teamID, Point center, int32_t range, GridMover*& other) const {
    for (const Point& p : NeighborsArea(center, range)) {
        GridMover* unit = GetGridInfo(p)->_unitInfo.get();
        if (unit && unit->_isAlive && unit->_teamID != teamID && CheckFriendOrFoe(teamID, unit->_teamID)) {
            other = unit;
            return true;
        }
    }
    other = nullptr;
    return false;
}

// Matches by identity and checks no team, so it works for any living unit in range.
bool MakeWorldHexa::FindAlliedShipsNearby(Point center, const GridMover* target, int32_t range) const {
    if (!target || !target->_isAlive) return false;
    for (const Point& p : GetAttackList(center, range))
        if (GetGridInfo(p)->_unitInfo.get() == target) return true;
    return false;
}

// The result is a position in target: if entries 1 and 4 are near, index becomes 1 or 4, picked at
// random. Index 0 is also the failure value, so the return value must be checked.
bool MakeWorldHexa::FindAlliedShipsNearby(Point center, const std::vector<GridMover*>& target, int32_t range,
                                          int32_t& index) const {
    std::vector<int32_t> found;
    for (size_t i = 0; i < target.size(); ++i)
        if (FindAlliedShipsNearby(center, target[i], range)) found.push_back(int32_t(i));
    if (found.empty()) {
        index = 0;
        return false;
    }
    index = found[size_t(engine::Random::Shared().Range(0, int(found.size())))];
    return true;
}

namespace {

// Takes the first enterable neighbour closer to pos than the centre is, not the closest one. With
// the centre at squared distance 16, a neighbour at 9 is taken even if a later one lies at 4. On
// failure reachable holds the centre.
template <class Enterable>
bool Reachable(const MakeWorldHexa& world, Point center, glm::vec3 pos, Point& reachable, Enterable enterable) {
    reachable = center;
    glm::vec3 c = world.GetPointFromMat(center) - pos;
    float d0 = glm::dot(c, c);
    for (const Point& n : world.SearchArea(center)) {
        if (!enterable(n)) continue;
        glm::vec3 d = world.GetPointFromMat(n) - pos;
        // When pos is exactly the centre no neighbour can be closer, so any enterable one is
        // accepted.
        if (d0 == 0 || glm::dot(d, d) < d0) {
            reachable = n;
            return true;
        }
    }
    return false;
}

}  // namespace

bool MakeWorldHexa::SearchReachableArea(int32_t teamID, Point center, glm::vec3 reachablePos,
                                        Point& reachable) const {
    return Reachable(*this, center, reachablePos, reachable,
                     [&](Point n) { return CheckRealMoveable(n, teamID); });
}

// Uses the mover's own terrain abilities, so it can step onto cells the team overload refuses.
bool MakeWorldHexa::SearchReachableArea(const GridMover& mover, Point center, glm::vec3 reachablePos,
                                        Point& reachable) const {
    return Reachable(*this, center, reachablePos, reachable,
                     [&](Point n) { return CheckRealMoveable(mover, n, mover._teamID); });
}

// Applies the same test to the same neighbours as MakeUnit, so the two agree on whether there is
// room.
bool MakeWorldHexa::CheckPointHasShipBuildSpace(Point point, int32_t teamID) const {
    for (const Point& n : SearchArea(point))
        if (CheckRealMoveable(n, teamID)) return true;
    return false;
}

bool MakeWorldHexa::CheckInPlanet(Point grid) const {
    return GetGridInfo(grid)->CheckInPlanet();
}

std::vector<BuildingType> MakeWorldHexa::GetBuildList(Point grid) const {
    engine::Log::Info("건물 검사!");
    std::vector<BuildingType> result;
    std::vector<BuildingType> nearBuildings;
    bool nearStar = false;
    // One pass gathers what the table rows ask about the surroundings: the distinct building types
    // next to the cell and whether a star is among the neighbours.
    for (const Point& n : SearchArea(grid)) {
        auto cell = GetGridInfo(n);
        if (cell->_buildingType != BuildingType::None &&
            std::find(nearBuildings.begin(), nearBuildings.end(), cell->_buildingType) == nearBuildings.end())
            nearBuildings.push_back(cell->_buildingType);
        if (cell->_type == GridType::Star) nearStar = true;
    }
    auto self = GetGridInfo(grid);
    if (auto& rows = ModelList<BuildingModel>::list) {
        for (auto& row : *rows) {
            bool has = std::find(result.begin(), result.end(), row->_type) != result.end();
            // A row qualifies when it has no conditions at all or its terrain matches this cell. A
            // row whose terrain does not match can still qualify through a neighbouring building
            // or star below. One whose sole condition is _buildType fits no branch and is not
            // offered.
            if ((row->_gridType == GridType::None && row->_buildType == BuildingType::None &&
                 row->_ambientBuildType == BuildingType::None && row->_ambientPlanetType == GridType::None) ||
                (row->_gridType != GridType::None && row->_gridType == self->_type)) {
                result.push_back(row->_type);
            } else if (row->_ambientBuildType != BuildingType::None) {
                if (!has && std::find(nearBuildings.begin(), nearBuildings.end(), row->_ambientBuildType) !=
                                nearBuildings.end())
                    result.push_back(row->_type);
            } else if (row->_ambientPlanetType != GridType::None) {
                // Star is the one neighbouring planet type recognised; rows naming another are not
                // offered through this branch.
                if (!has && row->_ambientPlanetType == GridType::Star && nearStar) result.push_back(row->_type);
            }
        }
    }
    auto user = UserData::Instance;
    auto planet = user ? user->GetPlanetData(self->_planetID) : nullptr;
    if (!planet) return result;
    // Types listed on the planet that the cell belongs to are struck from the offer. A cell
    // without a planet keeps the full list.
    for (BuildingType once : planet->_onlyOneBuildList) {
        auto it = std::find(result.begin(), result.end(), once);
        if (it != result.end()) result.erase(it);
    }
    return result;
}

void MakeWorldHexa::IlluminateArea(Point grid, int32_t fov, bool) {
    std::vector<Point> area = NeighborsArea(grid, fov);
    // The centre is added explicitly, so it is revealed whatever NeighborsArea returns.
    area.insert(area.begin(), grid);
    for (const Point& p : area) {
        auto cell = GetGridInfo(p);
        if (cell->_index == GridData::kOffMapIndex) continue;
        cell->AddFoundTeam(0);
        // Raises only unexplored cells, so a tile code already stored, such as an owner's, is not
        // reset to 2.
        if (cell->_explorationType <= GridData::kUnexplored) cell->SetExplorationType(2);
    }
}

void MakeWorldHexa::IlluminateArea(int32_t teamID, Point grid, int32_t fov, bool) {
    if (teamID == 0) return;
    auto user = UserData::Instance;
    auto game = user ? user->GetPlayData() : nullptr;
    auto side = game ? game->GetTeam(teamID) : nullptr;
    for (const Point& p : NeighborsArea(grid, fov)) {
        auto cell = GetGridInfo(p);
        cell->AddFoundTeam(teamID);
        // Cells of type None are ignored, so a plain cell blocked by a unit does not overwrite the
        // order.
        if (side && !CheckRealMoveable(p, teamID) && cell->_type != GridType::None) side->_learnTechOrder = cell->_type;
    }
}

void MakeWorldHexa::OccupyTerritory(Point pos, int32_t range, int32_t teamID) {
    auto user = UserData::Instance;
    if (!user) return;
    OccupyTerritory(user->GetPlanetData(GetGridInfo(pos)->_planetID), range, teamID);
}

void MakeWorldHexa::OccupyTerritory(const std::shared_ptr<PlanetData>& planet, int32_t range, int32_t teamID) {
    auto user = UserData::Instance;
    if (!user || !planet) return;
    auto game = user->GetPlayData();
    // A repeated claim by the same team leaves the team lists alone but still runs the cell loop
    // below. The old owner is removed before the field is overwritten.
    if (game && planet->_teamID != teamID) {
        if (planet->_teamID >= 0) game->RemovePlanet(planet, planet->_teamID);
        planet->_teamID = teamID;
        game->AddPlanet(planet, teamID);
    }
    auto own = GetGridInfo(planet->_grid);
    own->_teamID = teamID;
    for (const Point& p : NeighborsArea(planet->_grid, range)) {
        auto cell = GetGridInfo(p);
        if (cell->_index == GridData::kOffMapIndex) continue;
        // Land another team holds through a different planet is left alone. If team 1 claims
        // planet 7, a cell of team 2 under planet 7 changes hands, while one under planet 9 stays.
        if (cell->_teamID >= 0 && cell->_teamID != teamID && cell->_planetID != planet->_saveID) continue;
        cell->_teamID = teamID;
        cell->_planetID = planet->_saveID;
        // Keeps the region free of duplicates when the same planet is claimed again.
        if (std::find(planet->_orbitalRegion.begin(), planet->_orbitalRegion.end(), p) ==
            planet->_orbitalRegion.end())
            planet->_orbitalRegion.push_back(p);
    }
}

// Places the unit on the first enterable neighbour of grid, not on grid itself. Returns false when
// no neighbour is free or there is no user data.
bool MakeWorldHexa::MakeUnit(ShipType type, Point grid, int32_t teamID) {
    auto user = UserData::Instance;
    if (!user) return false;
    for (const Point& n : SearchArea(grid)) {
        if (!CheckRealMoveable(n, teamID)) continue;
        auto& units = user->GetSpaceUnitDataDic(GameController::_gameMode);
        int32_t id = 1;
        // The id is one above the highest in use, so gaps are not refilled: keys 1, 2 and 5 give
        // 6, and an empty table gives 1.
        for (auto& [key, value] : units) id = std::max(id, key + 1);
        auto data = std::make_shared<SpaceUnitData>(type, teamID, id);
        // Stored before the mover is set up, because Init receives just the id and not the record.
        units[id] = data;
        auto* obj = engine::SceneObject::Create(fmt::format("unit_{}", id));
        auto* mover = obj->AddComponent<GridMover>();
        mover->Init(teamID, id, n);
        if (auto game = user->GetPlayData()) game->AddSpaceUnit(mover, teamID);
        // A new player unit uncovers the fog around the cell it was placed on, using its own sight
        // range.
        if (teamID == 0) IlluminateArea(n, data->Fov(), false);
        return true;
    }
    engine::Log::Infof("유닛 생성 불가 : {}", grid.ToString());
    return false;
}

}  // namespace QXPackage::Vorlane
