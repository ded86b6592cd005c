// The player's commands on the map: selecting and releasing a unit, moving it,
// the next unit that can act, taps on the own territory (build offers, building
// upgrades, star links), ship production on the flagship planet and star-link
// warps. Commands that open a menu only prepare its data and send an event.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/fsm/Fsm.h"
#include "framework/Audio.h"
#include "framework/FsmEntity.h"
#include "game/data/GameState.h"
#include "game/data/GridData.h"
#include "game/data/PlanetData.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/UserData.h"
#include "game/screens/battle/MenuCamControl.h"
#include "game/units/UIBuilding.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/WayPoolManager.h"

namespace QXPackage::Vorlane {

// Turns map input into a selection, a move or a menu event. _currentGridMover holds the selected
// unit, while _currentGird with _currentBuildings or _spaceshipList has to be filled before BUILD
// or CREATE is sent. Star links are kept as lists of planets per team, and a warp takes its start
// cell and its ships from the static GameState.
void GameController::SendEvent(const std::string& eventName) {
    FsmEntity::SendEvent(eventName);
}

std::string GameController::ActiveStateName() {
    return FsmEntity::currentFsm ? FsmEntity::currentFsm->activeStateName() : "";
}

// The order matters: old markers go first, then the old unit is told of its release, and only then
// is the new one stored and announced. A null mover therefore works as a plain deselect.
void GameController::SelectGridMover(GridMover* mover) {
    if (auto* way = WayPoolManager::Instance()) way->RemoveAll();
    ReleaseTarget();
    SetTarget(mover);
    if (!mover) return;
    mover->ShowSelect(true);
    // Markers are drawn for team 0 only. While IsMove is false they come from the move and range
    // values; once it is true, targets show only while IsAttack is false, and with both true
    // nothing is drawn.
    if (mover->_teamID == 0) {
        auto d = mover->GetShipInfo();
        auto* way = WayPoolManager::Instance();
        if (d && way) {
            if (!mover->IsMove())
                way->ShowFootfall(mover->_currentGrid, d->Move(), d->Range());
            else if (!mover->IsAttack())
                way->ShowTargetAll(mover->_currentGrid, d->Range());
        }
    }
    mover->onSelectChange.Raise(true);
    onGridChange.Raise(GetGridInfo(mover->_currentGrid).get());
    onFocusChange.Raise(mover);
}

void GameController::SetTarget(GridMover* mover) {
    _currentGridMover = mover;
    onTargetChange.Raise(mover);
}

// Works with nothing selected as well: the unit's callbacks are skipped, but the target and the
// move flag are still reset. Unlike SetTarget, it does not raise onTargetChange.
void GameController::ReleaseTarget() {
    if (GridMover* m = _currentGridMover.get()) {
        m->onSelectChange.Raise(false);
        m->ShowSelect(false);
    }
    _currentGridMover = nullptr;
    _isMoveShip(false);
    // After the end of the game a release also sends ISDONE, and so does a new selection, because
    // it releases the old unit first.
    if (GameState::_endGame) {
        engine::Log::Info("----------------ReleaseTarget--end Game[" + ActiveStateName() +
                          "]---------------------");
        SendEvent("ISDONE");
    }
}

void GameController::ReleaseSelectedTarget() {
    if (auto* c = Instance()) c->ReleaseTarget();
}

void GameController::MoveTarget(Point grid) {
    _isMoveShip(true);
    if (GridMover* m = _currentGridMover.get()) m->MovePositon(grid, false);
}

// Walks the player's list as a ring from the last position, so repeated calls cycle through the
// units. With 3 units and _unitIndex 2 it tries 0, 1, then 2 itself, so a lone actionable unit is
// found again. An empty list skips the loop and with it a modulo by zero; null means nobody can
// act.
GridMover* GameController::GetNextUnit() {
    auto user = UserData::Instance;
    auto game = user ? user->GetPlayData() : nullptr;
    auto side = game ? game->GetTeam(0) : nullptr;
    if (!side) return nullptr;
    auto& units = side->_unitList;
    int32_t c = int32_t(units.size());
    for (int32_t i = 0; i < c; ++i) {
        _unitIndex = (_unitIndex + 1) % c;
        GridMover* unit = units[size_t(_unitIndex)].get();
        if (unit && unit->IsActionable()) return unit;
    }
    return nullptr;
}

void GameController::NextUnit() {
    if (GridMover* unit = GetNextUnit())
        SelectGridMover(unit);
    else
        engine::Log::Info("더이상 이동할 유닛이 없습니다.");
}

void GameController::SelectPlayerArea(Point grid) {
    engine::Log::Info("SelectPlayerArea!!");
    auto cell = GetGridInfo(grid);
    if (cell->_buildingType != BuildingType::None) {
        engine::Log::Info("이미 건설됨!!");
        switch (cell->_buildingType) {
            case BuildingType::CometObservatory:
            case BuildingType::StellarHub:
                _currentBuildings.clear();
                _currentBuildings.push_back(BuildingType::CometObservatory2);
                _currentGird = grid;
                SendEvent("BUILD");
                break;
            case BuildingType::StarLink: {
                auto user = UserData::Instance;
                auto planet = user ? user->GetPlanetData(cell->_planetID) : nullptr;
                // A planet whose link has been used opens no menu; CallShipViaStarlink sets this
                // flag after a warp.
                if (planet && planet->_useStarLink) break;
                GameState::_starLinkPoint = grid;
                SendEvent("STARLINK_SHIP");
                break;
            }
            default:
                break;
        }
        return;
    }
    auto* w = MakeWorldHexa::Instance();
    _currentBuildings = w ? w->GetBuildList(grid) : std::vector<BuildingType>{};
    _currentGird = grid;
    if (!_currentBuildings.empty()) SendEvent("BUILD");
}

void GameController::MakeShip(Point grid) {
    engine::Log::Info("MakeShip!!");
    auto user = UserData::Instance;
    _spaceshipList = user ? user->GetEquippedShipList() : std::vector<std::string>{};
    _currentGird = grid;
    engine::Log::Infof("만들수 있는 우주선 개수 : {}", _spaceshipList.size());
    if (!_spaceshipList.empty()) SendEvent("CREATE");
}

// The link's own cell comes first if no unit stands on it, followed by the free cells that
// SearchArea yields, so the first ship lands on the link whenever it can.
std::vector<Point> GameController::GetPointsFromStarlink(Point grid) {
    std::vector<Point> points;
    if (!GetGridInfo(grid)->_unitInfo) points.push_back(grid);
    if (auto* w = MakeWorldHexa::Instance())
        for (const Point& n : w->SearchArea(grid))
            if (GetGridInfo(n)->_shipID == 0) points.push_back(n);
    return points;
}

void GameController::CallShipViaStarlink() {
    auto* c = Instance();
    if (!c) return;
    auto points = c->GetPointsFromStarlink(GameState::_starLinkPoint);
    auto& ships = GameState::_starLinkConnectedShip;
    size_t n = ships.size();
    // Checked before any ship moves, so a warp is all or nothing: 3 ships with 2 free points are
    // refused and stay in the list. It also keeps points[i] in range below.
    if (points.size() < n) {
        engine::Log::Infof("순간 이동 불가!! {} >  {}", n, points.size());
        return;
    }
    Audio::PlayOneShot("warp");
    for (size_t i = 0; i < n; ++i)
        if (ships[i]) ships[i]->Teleport(points[i]);
    if (auto* cam = MenuCamControl::Instance()) cam->FocusCamToPoint(GameState::_starLinkPoint);
    auto user = UserData::Instance;
    auto cell = GetGridInfo(GameState::_starLinkPoint);
    if (auto planet = user && cell ? user->GetPlanetData(cell->_planetID, _gameMode) : nullptr) {
        planet->_useStarLink = true;
        if (planet->_starLink) planet->_starLink->SetColorUse();
    }
    // Cleared before the event is raised, so listeners read an empty ship list.
    ships.clear();
    GameState::_OnStarLinkConnectiedShipListChange.Raise();
}

// Hands out a pointer to the side's own list, so changes through it reach the side. On false, list
// still points to a static vector, emptied on each such call, and is not null.
bool GameController::StarLinkUseUnitList(std::vector<engine::Ref<GridMover>>*& list, int32_t teamID) {
    static std::vector<engine::Ref<GridMover>> empty;
    auto user = UserData::Instance;
    auto game = user ? user->GetPlayData() : nullptr;
    auto side = game ? game->GetTeam(teamID) : nullptr;
    if (side && !side->_unitList.empty()) {
        list = &side->_unitList;
        return true;
    }
    empty.clear();
    list = &empty;
    return false;
}

bool GameController::StarLinkUseList(std::vector<std::shared_ptr<PlanetData>>*& list) {
    static std::vector<std::shared_ptr<PlanetData>> empty;
    if (_starLinkList) {
        auto it = _starLinkList->find(1);
        if (it != _starLinkList->end() && !it->second.empty()) {
            list = &it->second;
            return true;
        }
    }
    empty.clear();
    list = &empty;
    return false;
}

void GameController::AddStarLink(int32_t team, const std::shared_ptr<PlanetData>& planet) {
    if (!_starLinkList)
        _starLinkList = std::make_unique<std::map<int32_t, std::vector<std::shared_ptr<PlanetData>>>>();
    (*_starLinkList)[team].push_back(planet);
}

void GameController::RemoveStarLink(const std::shared_ptr<PlanetData>& planet) {
    if (!_starLinkList || !planet) return;
    auto it = _starLinkList->find(planet->_teamID);
    if (it == _starLinkList->end()) return;
    auto& v = it->second;
    auto p = std::find(v.begin(), v.end(), planet);
    if (p != v.end()) v.erase(p);
}

// Removes the planet from every team's list before adding it, because after a change of owner the
// old entry sits under the former team, where RemoveStarLink, which looks under the current
// _teamID, would miss it. Registering twice leaves one entry.
void GameController::RegisterStarLink(const std::shared_ptr<PlanetData>& planet) {
    if (!planet) return;
    if (_starLinkList)
        for (auto& [team, planets] : *_starLinkList) std::erase(planets, planet);
    AddStarLink(planet->_teamID, planet);
}

}  // namespace QXPackage::Vorlane
