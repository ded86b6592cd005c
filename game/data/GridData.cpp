/*
 * Keeps one cell's scene objects in step with its exploration state and answers what can be built
 * on it. Visibility hangs on _explorationType alone: AddObject applies it to a newcomer, and
 * SetExplorationType applies it again to the whole list. The building checks look at the cell
 * itself or, through the world and the saved progress, at the cells around it. A first discovery
 * by a team is turned into a score event.
 */
#include "game/data/GridData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/Pref.h"
#include "game/data/PlayerScores.h"
#include "game/data/PrefGame.h"
#include "game/data/UserData.h"
#include "game/world/MakeWorldHexa.h"

namespace QXPackage::Vorlane {

namespace {

bool IsHarvestPlanet(GridType t) {
    return t == GridType::PlanetGas || t == GridType::PlenetRing || t == GridType::Star;
}

bool IsFirstTierHarvester(BuildingType t) {
    return t == BuildingType::MeteorOutpos || t == BuildingType::GasExtractor ||
           t == BuildingType::IceHarvester || t == BuildingType::CometStation ||
           t == BuildingType::SolarCollector;
}

}  // namespace

void GridData::SetPlanet(int32_t id, GridType type, engine::Transform* obj) {
    _planetObj = obj;
    _planetID = id;
    _type = type;
}

void GridData::AddObject(engine::SceneObject* obj, bool upgrade) {
    if (!obj) return;
    // An object already listed is left as it is, so the list holds no duplicates.
    if (std::find(_objList.begin(), _objList.end(), obj) != _objList.end()) return;
    // Shown where the player has explored the cell, hidden under the fog.
    obj->SetActive(_explorationType != kUnexplored);
    _objList.emplace_back(obj);
    if (upgrade) _oUpBuilding = obj;
}

void GridData::RemoveObject(engine::SceneObject* obj, bool upgrade) {
    auto it = std::find(_objList.begin(), _objList.end(), obj);
    if (it != _objList.end()) _objList.erase(it);
    // The entry is erased before the object is destroyed, and destruction does not depend on the
    // object having been listed.
    if (upgrade && obj) engine::Destroy(obj);
}

void GridData::UpdateObjList() {
    bool show = _explorationType != kUnexplored;
    for (auto& obj : _objList)
        if (obj) obj->SetActive(show);
}

void GridData::SetExplorationType(int32_t type) {
    // The state must be stored before the update, which reads it to show or hide the objects.
    _explorationType = type;
    UpdateObjList();
}

bool GridData::CheckInPlanet() const {
    switch (_type) {
        case GridType::Planet:
        case GridType::PlanetWarden:
        case GridType::PlanetGas:
        case GridType::PlenetRing:
        case GridType::Star:
            return true;
        // A black hole ends up here too and does not count as a planet.
        default:
            return false;
    }
}

bool GridData::CheckInEnvironment() const {
    return _type == GridType::Asteroid || _type == GridType::Gas || _type == GridType::Comet ||
           _type == GridType::Ice;
}

bool GridData::CheckInHouse1(GridType& type) const {
    type = GridType::None;
    // The cell's own feature takes precedence; only a cell without one looks for a gas planet,
    // ringed planet or star nearby.
    if (CheckInEnvironment()) {
        type = _type;
        return true;
    }
    auto user = UserData::Instance;
    auto* world = MakeWorldHexa::Instance();
    if (!user || !world) return false;
    // The first match in search order decides the reported type, even if other kinds also adjoin.
    for (const Point& n : world->SearchArea(_grid)) {
        GridType t = user->GetGridInfo(n)->_type;
        if (IsHarvestPlanet(t)) {
            type = t;
            return true;
        }
    }
    return false;
}

bool GridData::CheckInHouse2(BuildingType& type) const {
    type = BuildingType::None;
    auto user = UserData::Instance;
    auto* world = MakeWorldHexa::Instance();
    if (!user || !world) return false;
    for (const Point& n : world->SearchArea(_grid)) {
        BuildingType b = user->GetGridInfo(n)->_buildingType;
        if (IsFirstTierHarvester(b)) {
            type = b;
            return true;
        }
    }
    return false;
}

bool GridData::CheckInHouse3(BuildingType& type) const {
    // An empty cell qualifies as well and reports None, so the caller must use the return value,
    // not the type, to tell success.
    if (_buildingType == BuildingType::None || _buildingType == BuildingType::CometObservatory ||
        _buildingType == BuildingType::StellarHub) {
        type = _buildingType;
        return true;
    }
    type = BuildingType::None;
    return false;
}

void GridData::AddFoundTeam(int32_t team) {
    // The team is recorded before the score is raised, so a repeated call ends here and scores
    // nothing. Without tuning the event still goes out, with score 0.
    if (std::find(_foundTeams.begin(), _foundTeams.end(), team) != _foundTeams.end()) return;
    _foundTeams.push_back(team);
    auto tuning = Pref<PrefGame>::Instance();
    int64_t score = tuning ? tuning->_expArea : 0;
    RaiseScore(PlayerScores(team, ScoreType::Exploration, _grid, score));
}

}  // namespace QXPackage::Vorlane
