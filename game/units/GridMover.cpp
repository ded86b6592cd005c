#include "game/units/GridMover.h"

#include <glm/gtx/vector_angle.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "game/data/GameSimulData.h"
#include "game/data/GridData.h"
#include "game/data/PrefGame.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/UserData.h"
#include "game/screens/battle/UIPlanetInfo.h"
#include "game/screens/battle/UIShipInfo.h"
#include "game/units/HexPathSearch.h"
#include "game/units/Outline.h"
#include "game/units/TeamColorSet.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/PtcPoolManager.h"

namespace QXPackage::Vorlane {

namespace {

MakeWorldHexa* World() {
    return MakeWorldHexa::Instance();
}

// The heading rule of map units: the unsigned angle to world forward, signed by
// which side of world right the direction lies on.
float HeadingZ(const glm::vec3& d) {
    if (glm::length(d) <= 0) return 0;
    glm::vec3 n = glm::normalize(d);
    float a = glm::degrees(glm::angle(n, glm::vec3(0, 0, 1)));
    float toRight = glm::degrees(glm::angle(n, glm::vec3(1, 0, 0)));
    float s = toRight > 90.0f ? 1.0f : -1.0f;
    return a * s;
}

}  // namespace

// ---- the record and its flags ------------------------------------------------

std::shared_ptr<SpaceUnitData> GridMover::GetShipInfo() const {
    return GameController::GetUnitData(_shipID);
}

bool GridMover::IsMove() const {
    auto d = GetShipInfo();
    return d && d->_isMove;
}
bool GridMover::IsAttack() const {
    auto d = GetShipInfo();
    return d && d->_isAttack;
}
bool GridMover::IsAction() const {
    auto d = GetShipInfo();
    return d && d->_isAction;
}
bool GridMover::IsDeploy() const {
    auto d = GetShipInfo();
    return d && d->_isDeploy;
}
bool GridMover::IsActionable() const {
    return _isAlive && !IsAction();
}

// ---- set-up and cell links ---------------------------------------------------

void GridMover::Init(int32_t teamID, int32_t shipID, Point grid) {
    _armorBonus = false;
    SettingShip(teamID, shipID, false, grid);
    if (auto d = GetShipInfo()) {
        d->ResetStat();
        d->ApplyPlanetBoost();
    }
    if (auto w = World()) ClaimSpaceBonus(*w->GetGridInfo(grid));
}

void GridMover::SettingShip(int32_t teamID, int32_t shipID, bool isWarden, Point grid, bool keepDeploy) {
    _teamID = teamID;
    _shipID = shipID;
    auto d = GetShipInfo();
    if (d && !keepDeploy) d->_isDeploy = false;
    SetCurrentGrid(grid);
    if (auto w = World()) SetGridData(w->GetGridInfo(grid));
    if (!_model) {
        if (auto* m = transform()->Find("model")) _model = m->sceneObject();
    }
    if (auto* colours = GetComponent<TeamColorSet>()) {
        if (isWarden)
            colours->SetTeamWarden(teamID);
        else
            colours->SetTeam(teamID);
    }
    _isAlive = true;
    transform()->setPosition(CellPosition(grid));
    if (d) d->ApplyPlanetBoost();
    if (_gridInfo) ClaimSpaceBonus(*_gridInfo);
}

void GridMover::InitWarden(int32_t teamID, int32_t shipID, Point grid) {
    SettingShip(teamID, shipID, true, grid);
    if (auto d = GetShipInfo()) d->ResetStat();
}

void GridMover::SetGridData(const std::shared_ptr<GridData>& cell) {
    if (!cell) return;
    _gridInfo = cell;
    cell->_unitInfo = this;
    cell->_shipID = _shipID;
    if (_model) cell->AddObject(_model.get(), false);
}

void GridMover::LeaveGridPoint() {
    if (!_gridInfo) return;
    if (_gridInfo->_unitInfo.get() == this) {
        _gridInfo->_unitInfo = nullptr;
        _gridInfo->_shipID = 0;
    }
    if (_model) _gridInfo->RemoveObject(_model.get(), false);
    _gridInfo.reset();
}

void GridMover::SetCurrentGrid(Point point) {
    _currentGrid = point;
    if (auto d = GetShipInfo()) d->_currentGrid = point;
}

void GridMover::ClaimSpaceBonus(const GridData& data) {
    auto user = UserData::Instance;
    _gasBonus = data._type == GridType::Gas && user && user->IsLearned(TechType::Ice_b1, _teamID);
}

void GridMover::SetUIInfo(UIShipInfo* ui) {
    _uiInfo = ui;
    if (!ui) return;
    ui->Init(this);
    auto d = GetShipInfo();
    ui->UpdateHP(d ? d->_hp : 0);
    ui->UpdateActive(IsActionable());
}

void GridMover::SetUIWardin(UIPlanetInfo* ui) {
    _uiWardenInfo = ui;
    if (!ui) return;
    if (auto d = GetShipInfo()) ui->UpdateHP(*d);
}

Outline* GridMover::outLine() {
    if (!_outLine) _outLine = GetComponent<Outline>();
    if (!_outLine) {
        auto* added = sceneObject()->AddComponent<Outline>();
        added->OutlineWidth(2);
        _outLine = added;
    }
    return _outLine.get();
}

// The selection shows as the frame of the unit's marker and the model's outline.
void GridMover::ShowSelect(bool b) {
    if (b) Audio::PlayOneShot("select");
    if (_uiInfo) _uiInfo->ShowSelect(b);
    if (auto* outline = outLine()) outline->setEnabled(b);
}

namespace {

// Shows or hides the occupy button on a player unit's marker.
void ShowOccupyButton(const GridMover& unit, bool show) {
    if (unit._teamID != 0 || !unit._uiInfo || !unit._uiInfo->_oOccupyBtn) return;
    unit._uiInfo->_oOccupyBtn->SetActive(show);
}

}  // namespace

glm::vec3 GridMover::CellPosition(Point grid) const {
    auto* w = World();
    if (!w) return glm::vec3(0);
    glm::vec3 p = w->GetPointFromMat(grid);
    if (w->CheckInPlanet(grid)) p += glm::vec3(0, 2, 0);
    return p;
}

// ---- per-frame state machine -------------------------------------------------

void GridMover::OnUpdate(float deltaTime, float, float, float) {
    if (_state == kTurning) {
        _state = kStepping;
        transform()->setLocalEulerAngles(glm::vec3(0, 0, HeadingZ(_targetPos - _currentPos)));
    }
    if (_state == kStepping) {
        auto d = GetShipInfo();
        float move = d ? float(std::max(1, d->Move())) : 1.0f;
        float ease = 1.0f;
        if (auto tuning = PrefGame::Instance(); tuning && !tuning->_unitMoveEase.keys.empty())
            ease = tuning->_unitMoveEase.Evaluate((_percent + float(_currentMoveCount)) / move);
        // A curve that starts at 0 would hold the unit on its cell for ever.
        ease = std::max(ease, 0.05f);
        if (_dist <= 0)
            _percent = 1;
        else
            _percent += _speed * deltaTime * ease / _dist;
        transform()->setPosition(_currentPos + (_targetPos - _currentPos) * std::clamp(_percent, 0.0f, 1.0f));
        if (_percent >= 1) {
            _currentMoveCount += 1;
            _state = kArrived;
        }
        return;
    }
    if (_state == kArrived) {
        auto* w = World();
        auto d = GetShipInfo();
        if (!w || !d) {
            _state = kIdle;
            return;
        }
        SetCurrentGrid(_pathGrid);
        Reveal();
        if (scheduleAttack && w->FindAlliedShipsNearby(_currentGrid, scheduleTarget.get(), d->Range())) {
            _targetUnit = scheduleTarget;
            MoveAndSettle();
            _state = kOwnAttack;
            return;
        }
        if (!(_currentGrid == _targetGrid) && _currentMoveCount < d->Move()) {
            Point next = NextGrid();
            if (!w->CheckRealMoveable(this, next, _teamID)) {
                Point detour;
                if (!w->SearchReachableArea(_teamID, _currentGrid, w->GetPointFromMat(_targetGrid), detour)) {
                    MoveAndSettle();
                    _state = kIdle;
                    ScanAndAttack();
                    return;
                }
                next = detour;
            }
            _pathGrid = next;
            _currentPos = w->GetPointFromMat(_currentGrid);
            _targetPos = CellPosition(next);
            _percent = 0;
            _dist = glm::length(_targetPos - _currentPos);
            _state = kTurning;
            return;
        }
        MoveAndSettle();
        _state = kIdle;
        ScanAndAttack();
        return;
    }
    if (_state == kOwnAttack) {
        StartOwnAttack();
        return;
    }
    if (_state == kSquadOrder) {
        _state = kAttacking;
        engine::Ref<GridMover> self(this);
        bool leader = _isDefAttack ? false : _leadsBattle;
        DirectAttack(_targetUnit.get(), [self, leader] {
            if (!self) return;
            self->_state = kIdle;
            // The unit that started the battle ends its action with the battle itself.
            if (!leader) self->EndAction();
        });
    }
}

void GridMover::Reveal() {
    auto* w = World();
    auto d = GetShipInfo();
    if (!w || !d) return;
    if (_teamID == 0) {
        w->IlluminateArea(_currentGrid, d->Fov(), true);
    } else {
        w->IlluminateArea(_teamID, _currentGrid, d->Fov(), true);
        ShowOrHideModel();
    }
}

void GridMover::ShowOrHideModel() {
    if (!_model) return;
    auto* w = World();
    if (!w) return;
    _model->SetActive(w->GetGridInfo(_currentGrid)->_explorationType != GridData::kUnexplored);
}

void GridMover::MoveAndSettle() {
    auto* w = World();
    if (w) SetGridData(w->GetGridInfo(_currentGrid));
    if (auto* c = GameController::Instance()) c->ReleaseTarget();
    if (auto d = GetShipInfo()) {
        d->_isMove = true;
        d->ApplyPlanetBoost();
    }
    if (_gridInfo) ClaimSpaceBonus(*_gridInfo);
}

void GridMover::ScanAndAttack() {
    auto* w = World();
    auto d = GetShipInfo();
    GridMover* foe = nullptr;
    if (w && d && w->CheckAttackUnit(_teamID, _currentGrid, d->Range(), foe)) {
        if (_teamID != 0) {
            engine::Log::Info("적의 주변 공격!");
            _targetUnit = foe;
            _state = kOwnAttack;
        }
        return;
    }
    _state = kIdle;
    EndAction();
}

void GridMover::EndAction() {
    if (auto d = GetShipInfo()) d->EndAction();
    if (_uiInfo) _uiInfo->UpdateActive(false);
    if (auto* c = GameController::Instance()) c->onShipActionChange.Raise(_teamID, this);
}

// ---- move orders -------------------------------------------------------------

void GridMover::MovePositon(Point targetPos, bool retry) {
    auto* w = World();
    auto* controller = GameController::Instance();
    if (targetPos == _currentGrid) {
        if (_teamID != 0) ActivateDefense();
        if (controller) controller->_isMoveShip(false);
        return;
    }
    Point goal = targetPos;
    auto cell = w ? w->GetGridInfo(targetPos) : nullptr;
    GridMover* unit = cell ? cell->_unitInfo.get() : nullptr;
    if (unit && MakeWorldHexa::CheckFriendOrFoe(_teamID, unit->_teamID)) {
        scheduleAttack = true;
        scheduleTarget = unit;
        if (_teamID == 0) goal = cell->_attackPosition;
    } else {
        scheduleAttack = false;
        scheduleTarget = nullptr;
    }
    _targetGrid = goal;
    _pathGrid = _currentGrid;
    bool found = true;
    if (goal == _currentGrid) {
        _pathList.clear();
        _pathList.push_back(goal);
    } else if (auto path = FindPath(_currentGrid, goal)) {
        _pathList = std::move(*path);
    } else {
        found = false;
    }
    if (found) {
        _state = kArrived;
        _currentMoveCount = 0;
        LeaveGridPoint();
        ShowOccupyButton(*this, false);
        return;
    }
    engine::Log::Info("패스 널!");
    if (_teamID != 0) {
        if (!retry) {
            IdentifyTargets();
            return;
        }
        ActivateDefense();
    }
    if (controller) controller->_isMoveShip(false);
}

void GridMover::IdentifyTargets() {
    engine::Log::Info("가까운 적 찾기!");
    Point goal = _currentGrid;
    if (auto user = UserData::Instance) {
        Point found;
        if (user->GetGridOtherUnit(*this, found)) goal = found;
    }
    MovePositon(goal, true);
}

void GridMover::ActivateDefense() {
    engine::Log::Info(" 같은 자리 클릭 방어 활성화!!!!");
    EnableDefenseMode();
    EndAction();
}

void GridMover::EnableDefenseMode() {
    engine::Log::Info("[방어 태새 효과 받기]");
    auto d = GetShipInfo();
    if (!d || d->_isAttack || d->_isMove || d->_isAction) return;
    ShowOccupyButton(*this, false);
    if (auto* p = PtcPoolManager::Instance()) p->LevelUP(_currentGrid);
    auto user = UserData::Instance;
    _armorBonus = user && user->IsLearned(TechType::Ice_b1, _teamID);
    if (user && user->IsLearned(TechType::Gas_b2, _teamID)) d->HealByPercentage(0.2f);
}

void GridMover::ResetAction() {
    if (auto d = GetShipInfo()) d->ResetAction();
    _armorBonus = false;
    if (_uiInfo) _uiInfo->UpdateActive(true);
    auto* w = World();
    if (!w) return;
    auto cell = w->GetGridInfo(_currentGrid);
    if (!cell->CheckInPlanet()) return;
    if (_teamID != 0 && cell->_teamID <= 0) {
        w->OccupyTerritory(_currentGrid, 1, _teamID);
        _state = kIdle;
        EndAction();
    } else if (_teamID == 0 && cell->_teamID != 0) {
        ShowOccupyButton(*this, true);
    }
}

void GridMover::Teleport(Point grid) {
    engine::Log::Infof("1) {}", _currentGrid.ToString());
    LeaveGridPoint();
    engine::Log::Infof("2) {}", grid.ToString());
    auto* w = World();
    if (w) SetGridData(w->GetGridInfo(grid));
    engine::Log::Infof("3) {}", grid.ToString());
    if (auto* p = PtcPoolManager::Instance()) {
        p->LevelUP(_currentGrid);
        p->LevelUP(grid);
    }
    Point from = _currentGrid;
    SetCurrentGrid(grid);
    engine::Log::Infof("4) {}", grid.ToString());
    engine::Log::Infof("Teleport : {} -> {}", from.ToString(), grid.ToString());
    transform()->setPosition(CellPosition(grid));
    if (auto d = GetShipInfo()) d->ApplyPlanetBoost();
    if (_gridInfo) ClaimSpaceBonus(*_gridInfo);
    Reveal();
}

// ---- path search -------------------------------------------------------------

int32_t GridMover::HexDistance(Point a, Point b) {
    return HexPathSearch::HexDistance(a, b);
}

std::optional<std::vector<Point>> GridMover::FindPath(Point start, Point goal) const {
    auto* w = World();
    if (!w) return std::nullopt;
    // The unit, its side and its techs do not change during a search: the
    // terrain they open is worked out once, and each cell is asked once.
    auto* self = const_cast<GridMover*>(this);
    const MakeWorldHexa::TerrainAccess access = w->GetTerrainAccess(self, _teamID);
    HexPathSearch search;
    search.neighbours = [w](Point p) { return w->SearchArea(p); };
    // The cell records of the current game, read in place; a cell without a
    // record gets its off-map record through the world, as every look-up does.
    auto user = UserData::Instance;
    auto* records = user ? &user->GetGridDataDic(GameController::_gameMode) : nullptr;
    search.passage = [w, records, &access](Point p) {
        // On or off the map by its extents, as every world query tells it; a
        // record's mesh index says nothing of it (3 is a real cell too).
        if (!w->IsOnMap(p)) return HexPathSearch::Passage::OffMap;
        const GridData* cell = nullptr;
        if (records) {
            auto it = records->find(p);
            if (it != records->end()) cell = it->second.get();
        }
        std::shared_ptr<GridData> made;
        if (!cell) {
            made = w->GetGridInfo(p);
            cell = made.get();
        }
        if (!cell) return HexPathSearch::Passage::OffMap;
        return MakeWorldHexa::CanEnter(*cell, access) ? HexPathSearch::Passage::Open
                                                      : HexPathSearch::Passage::Blocked;
    };
    return search.FindPath(start, goal);
}

Point GridMover::NextGrid() {
    if (!_pathList.empty()) {
        Point next = _pathList.front();
        _pathList.erase(_pathList.begin());
        engine::Log::Infof("다음 경로(path) : {}->{}", _currentGrid.ToString(), next.ToString());
        return next;
    }
    engine::Log::Infof("다음 경로(null) : {}->{}", _currentGrid.ToString(), _targetGrid.ToString());
    int32_t x = _currentGrid.x, y = _currentGrid.y;
    int32_t gx = _targetGrid.x, gy = _targetGrid.y;
    if (gy != y) {
        // The column shifts by the parity of the row being left.
        if ((y & 1) != 0) {
            if (x < gx) x += 1;
        } else if (x > gx) {
            x -= 1;
        }
        return Point(x, y + (gy > y ? 1 : -1));
    }
    return Point(x < gx ? x + 1 : x - 1, y);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::GridMover) {
    type.BaseType<QXPackage::UpdatableBehaviour>();
}
