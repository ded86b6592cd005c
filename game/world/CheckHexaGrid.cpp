/*
 * Converts between world points and hex cells, searches outward over the grid and decides what a
 * tap does. A tap enters at SetPoint, which finds the cell and asks SelectGridNeed; that one
 * orders a move inside the shown reach or passes the cell to TouchGrid, which picks a unit, a
 * planet or an empty area. The searches step through SearchArea, and the movement searches also
 * write _attackPosition into the target cells, so the map holds the result of the latest search.
 * The tile measures come from the spacings through UpdateDerived, which OnEnable runs and which
 * has to run again if a spacing changes.
 */
#include "game/world/CheckHexaGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "framework/FsmEntity.h"
#include "framework/ModelStable.h"
#include "framework/ui/TutorialManager.h"
#include "game/data/GameDebug.h"
#include "game/data/GameState.h"
#include "game/data/GridData.h"
#include "game/data/SpaceUnitData.h"
#include "game/data/Tech.h"
#include "game/data/UserData.h"
#include "game/screens/battle/MenuSelectShip.h"
#include "game/units/GridMover.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/MovePoint.h"
#include "game/world/WayPoolManager.h"

namespace QXPackage::Vorlane {

namespace {

// The marker is hidden by parking it far off the map, not by deactivating it, so a plain
// setPosition brings it back.
const glm::vec3 kHidden{1000, 1000, 1000};

std::shared_ptr<GridData> Cell(Point p) {
    auto user = UserData::Instance;
    return user ? user->GetGridInfo(p, GameController::_gameMode) : nullptr;
}

bool OnMap(Point p) {
    auto* world = MakeWorldHexa::Instance();
    // Without a world builder the cell decides for itself: it must exist and must not carry the
    // off-map index.
    return world ? world->IsOnMap(p) : Cell(p) && Cell(p)->_index != GridData::kOffMapIndex;
}

// Gives 0 when there is no tutorial manager. Callers test for at least 1, so 0 reads as not
// waiting.
int TutorialFlag(const char* name) {
    int value = 0;
    if (auto& t = TutorialManager::_instance) t->TryGetFlag(name, value);
    return value;
}

bool Contains(const std::vector<Point>& list, Point p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

}  // namespace

void CheckHexaGrid::UpdateDerived() {
    tileRadius = hexagonVerticalSpacing / 3 * 2;
    tileCol = hexagonHorizontalSpacing * 0.5f;
    tileColPow = tileCol * tileCol;
    tileRow = hexagonVerticalSpacing / 3;
}

void CheckHexaGrid::OnEnable() {
    UpdateDerived();
    HideSnapedArea();
}

glm::vec3 CheckHexaGrid::GetPointFromMat(Point pos) const {
    // A Point holds the column in x and the row in y, while GetHexCenter takes the row first. The
    // second component of the centre is world z.
    glm::vec2 c = GetHexCenter(pos.y, pos.x);
    return {c.x, 0, c.y};
}

glm::vec2 CheckHexaGrid::GetHexCenter(int32_t row, int32_t col) const {
    // With default spacings and no offset, row 1, column 2 lies at x = 3.464 + 0.866 = 4.33 and z
    // = 1.5.
    float x = hexagonHorizontalSpacing * float(col) + (IsOdd(row) ? tileCol : 0.0f) + _snapOffset.x;
    float z = hexagonVerticalSpacing * float(row) + _snapOffset.z;
    return {x, z};
}

int32_t CheckHexaGrid::GetRow(float py) const {
    // Each row is given the band from one radius below its centre to half a radius above it, so
    // row 0 takes z from -1 up to 0.5. The lower points of the hexagons overlap the row beneath,
    // which makes this a first guess that GetHexAtPoint corrects.
    float a = py - _snapOffset.z + 2 * tileRow;
    return int32_t(std::floor(a / hexagonVerticalSpacing));
}

int32_t CheckHexaGrid::GetCol(float px, float row) const {
    int32_t r = int32_t(row);
    // An even row's cells reach half a width to the left of their centres, hence the added
    // tileCol. An odd row is already shifted by that half, so its cell edges fall on whole
    // multiples of the spacing. Floor, unlike a plain cast, also keeps negative coordinates in the
    // right cell.
    float e = px - _snapOffset.x + (IsOdd(r) ? 0.0f : tileCol);
    return int32_t(std::floor(e / hexagonHorizontalSpacing));
}

Point CheckHexaGrid::GetHexAtPoint(glm::vec2 pos, glm::vec2& center) const {
    int32_t row = GetRow(pos.y);
    int32_t col = GetCol(pos.x, float(row));
    Point guess(col, row);
    auto sqr = [&](Point p) {
        glm::vec2 c = GetHexCenter(p.y, p.x);
        glm::vec2 d = pos - c;
        return d.x * d.x + d.y * d.y;
    };
    float d0 = sqr(guess);
    Point answer = guess;
    // Within the inner radius the guess is certain. Outside it, with the default proportions, just
    // the lower left or lower right cell can be nearer, and never both, so the first nearer
    // neighbour is the answer. Point (0.8, -0.9) is guessed as cell (0, 0) with squared distance
    // 1.45; cell (0, -1), centred at (0.866, -1.5), has about 0.36 and wins.
    if (d0 >= tileColPow) {
        for (const Point& n : SearchArea(guess)) {
            if (sqr(n) < d0) {
                answer = n;
                break;
            }
        }
    }
    center = GetHexCenter(answer.y, answer.x);
    return answer;
}

glm::vec2 CheckHexaGrid::GetHexagonCoordinates(glm::vec3 wPoint) const {
    // Works in axial coordinates scaled by hexagonSize and returns a world centre, not a cell;
    // neither the spacings nor _snapOffset enter. With size 1, x = 1.7 and z = 0 give q = 0.98 and
    // r = 0, which round to the centre (1.732, 0).
    float q = (wPoint.x * 1.7320508f / 3 - wPoint.z / 3) / hexagonSize;
    float r = (wPoint.z * 2 / 3) / hexagonSize;
    q = std::nearbyint(q);
    r = std::nearbyint(r);
    return {hexagonSize * 1.7320508f * (q + r * 0.5f), r * hexagonSize * 1.5f};
}

std::array<Point, 6> CheckHexaGrid::SearchArea(Point center) const {
    // The x steps depend on the row's parity because odd rows are shifted. Upper right of (2, 1)
    // is (3, 2), but upper right of (2, 2) is (2, 3).
    const auto& dx = IsOdd(center.y) ? oddDirX : evenDirX;
    std::array<Point, 6> out;
    for (size_t i = 0; i < 6; ++i) out[i] = Point(center.x + dx[i], center.y + dirY[i]);
    return out;
}

std::vector<Point> CheckHexaGrid::NeighborsArea(Point center, int32_t range) const {
    std::vector<Point> points{center};
    std::vector<bool> expanded{false};
    for (int32_t pass = 0; pass < range; ++pass) {
        // The count is fixed before the pass, so points added during it wait for the next one and
        // each pass adds exactly one ring. Range 2 gives 6 + 12 = 18 cells; range 0 gives none.
        // Cells off the map are included, so callers have to test them.
        size_t n = points.size();
        for (size_t i = 0; i < n; ++i) {
            if (expanded[i]) continue;
            expanded[i] = true;
            for (const Point& p : SearchArea(points[i])) {
                if (Contains(points, p)) continue;
                points.push_back(p);
                expanded.push_back(false);
            }
        }
    }
    // The centre was the seed at index 0 and is not part of the result.
    points.erase(points.begin());
    return points;
}

std::vector<Point> CheckHexaGrid::NeighborsArea(int32_t teamID, Point center, int32_t range,
                                                std::vector<Point>& atkList) const {
    // A flood that carries the movement left at each reached cell: the seed holds the full range,
    // and each step passes on one less. It stops when a whole pass adds no cell.
    atkList.clear();
    auto* world = MakeWorldHexa::Instance();
    std::vector<Point> points{center};
    std::vector<MovePoint> mobility{MovePoint(float(range))};
    bool added = true;
    while (added && !points.empty()) {
        added = false;
        size_t n = points.size();
        for (size_t index = 0; index < n; ++index) {
            MovePoint& mp = mobility[index];
            if (!mp.CheckMoveable()) continue;
            mp._isUse = true;
            // Taken before the inner loop because emplace_back may move the vector's storage,
            // after which mp must not be used.
            float left = mp._mobility - 1;
            for (const Point& p : SearchArea(points[index])) {
                if (!OnMap(p)) continue;
                auto cell = Cell(p);
                if (!cell) continue;
                // An occupied cell or a flagship planet blocks the way: it is listed as a target
                // with itself as attack position, and the flood does not go on through it.
                if (cell->_unitInfo || cell->_type == GridType::PlanetWarden) {
                    atkList.push_back(p);
                    cell->_attackPosition = p;
                    continue;
                }
                if (world && world->CheckRealMoveable(p, teamID) && !Contains(points, p)) {
                    points.push_back(p);
                    mobility.emplace_back(left);
                    added = true;
                }
            }
        }
    }
    points.erase(points.begin());
    return points;
}

std::vector<Point> CheckHexaGrid::NeighborsMoveArea(int32_t teamID, Point center, int32_t range,
                                                    int32_t atkRange, std::vector<Point>& atkList) const {
    // A target keeps the attack position written first. The flood's own targets come first, then
    // those in range of each reach cell in flood order, so nearer standing cells win, and last
    // those in range of the unit's present cell.
    std::vector<Point> list = NeighborsArea(teamID, center, range, atkList);
    for (const Point& reach : list) {
        for (const Point& target : GetAttackList(reach, atkRange)) {
            if (Contains(atkList, target)) continue;
            atkList.push_back(target);
            if (auto cell = Cell(target)) cell->_attackPosition = reach;
        }
    }
    for (const Point& target : GetAttackList(center, atkRange)) {
        if (Contains(atkList, target)) continue;
        atkList.push_back(target);
        if (auto cell = Cell(target)) cell->_attackPosition = center;
    }
    return list;
}

std::vector<Point> CheckHexaGrid::GetAttackList(Point center, int32_t atkRange) const {
    std::vector<Point> out;
    // Range is counted in plain rings, so obstacles do not shorten it. Units of both sides are
    // listed, as no team is tested here.
    for (const Point& p : NeighborsArea(center, atkRange)) {
        auto cell = Cell(p);
        if (cell && cell->_unitInfo) out.push_back(p);
    }
    return out;
}

// Black holes never let a ship through; asteroid, gas and ice cells open with their technology,
// and other types are free.
bool CheckHexaGrid::IsMovableGridType(GridType type) {
    switch (type) {
        case GridType::BlackHole:
            return false;
        case GridType::Asteroid:
            return Tech::IsLearned(TechType::Rock_a2, 0);
        case GridType::Gas:
            return Tech::IsLearned(TechType::Gas_a2, 0);
        case GridType::Ice:
            return Tech::IsLearned(TechType::Ice_a2, 0);
        default:
            return true;
    }
}

glm::vec3 CheckHexaGrid::SetPoint(glm::vec3 pos) {
    glm::vec2 center;
    Point cell = GetHexAtPoint({pos.x, pos.z}, center);
    glm::vec3 snapped{center.x, 0, center.y};
    if (auto debug = ModelStable<GameDebug>::Instance()) debug->SetGridInfo(cell);
    // True means that a unit was picked; the marker then makes way. On other taps it moves to the
    // tapped cell.
    if (SelectGridNeed(cell)) {
        HideSnapedArea();
        return snapped;
    }
    if (_snapedArea) {
        _snapedArea->setPosition(snapped);
        return _snapedArea->position();
    }
    return snapped;
}

bool CheckHexaGrid::SelectGridNeed(Point grid) {
    float now = float(engine::Time::time());
    int waitForMove = TutorialFlag("waitForMove");
    // In a tutorial step that waits for a tap, taps in the first half second are ignored. With the
    // stamp at 10.0, a tap at 10.4 is dropped and one at 10.5 counts.
    if (waitForMove >= 1 && now < TutorialManager::_TimeStamp + 0.5f) return false;
    if (TutorialFlag("waitSelectEmptyArea") >= 1 && now < TutorialManager::_TimeStamp + 0.5f) return false;
    auto* controller = GameController::Instance();
    if (GameState::_endGame || (controller && controller->_isMoveShip())) return false;
    auto* way = WayPoolManager::Instance();
    // With no reach on show, a tap is a plain selection.
    if (!way || !way->IsShowFootfall()) {
        engine::Log::Infof("초기 클릭  {}", grid.ToString());
        return TouchGrid(grid);
    }
    auto* world = MakeWorldHexa::Instance();
    if (world && world->CheckMoveArea(grid)) {
        Audio::PlayOneShot("move");
        if (controller) controller->MoveTarget(grid);
        way->RemoveAll();
        if (waitForMove >= 1 && TutorialManager::_instance) TutorialManager::_instance->NextTutorial();
        return false;
    }
    // A tap outside the reach drops it and selects afresh. During the tutorial's move step it is
    // swallowed instead, so the reach stays up until a valid cell is tapped.
    if (waitForMove < 1) {
        way->RemoveAll();
        return TouchGrid(grid);
    }
    return false;
}

bool CheckHexaGrid::TouchGrid(Point grid) {
    auto data = Cell(grid);
    auto* controller = GameController::Instance();
    if (!data || !controller) return false;
    GridMover* unit = data->_unitInfo.get();

    // While ships are being picked for the menu, a tap on a unit goes to that menu and leaves the
    // map selection alone.
    if (FsmEntity::currentFsm && FsmEntity::currentFsm->activeStateName() == "selectShip") {
        if (unit)
            if (auto* menu = MenuSelectShip::Instance()) menu->SelectFieldShip(unit);
        return false;
    }
    if (TutorialFlag("waitSelectEmptyArea") >= 1) {
        // Read before ReleaseTarget so that the test below still knows which unit was selected.
        // The step accepts a cell of team 0 outside a planet; a different unit on the cell refuses
        // the tap.
        GridMover* selected = controller->_currentGridMover.get();
        controller->ReleaseTarget();
        if ((unit && unit != selected && data->_type != GridType::PlanetWarden) || data->CheckInPlanet() ||
            data->_teamID != 0)
            return false;
        controller->SelectPlayerArea(grid);
        if (TutorialManager::_instance) TutorialManager::_instance->NextTutorial();
        return false;
    }

    auto debug = ModelStable<GameDebug>::Instance();
    if (debug) {
        debug->_selectMover = nullptr;
        debug->_selectUnitData = nullptr;
        debug->_selectPlanetData = nullptr;
    }
    // Noted before ReleaseTarget changes the selection. Tapping the selected unit again thus
    // deselects it and falls through to the planet or area under it.
    bool wasSelected = unit && unit == controller->_currentGridMover.get();
    controller->ReleaseTarget();
    bool result = false;
    // A unit standing on a flagship planet's cell is not picked here; such a tap goes on to the
    // planet branch.
    if (unit && !wasSelected && data->_type != GridType::PlanetWarden) {
        SelectUnit(unit);
        if (debug) {
            debug->_selectMover = unit;
            debug->_selectUnitData = unit->GetShipInfo();
        }
        result = true;
    } else if (data->CheckInPlanet()) {
        SelectPlanet(data.get());
        if (debug) debug->_selectPlanetData = UserData::Instance->GetPlanetData(data->_planetID);
    } else if (data->_teamID == 0) {
        controller->SelectPlayerArea(grid);
    }
    controller->onGridChange.Raise(data.get());
    return result;
}

void CheckHexaGrid::SelectUnit(GridMover* unit) {
    auto* controller = GameController::Instance();
    if (!unit || !controller) return;
    controller->SetTarget(unit);
    unit->ShowSelect(true);
    auto info = unit->GetShipInfo();
    // The overlay follows what the player's unit has left this turn: not moved shows reach and
    // targets, moved but not attacked shows targets from where it stands, both done shows nothing.
    if (unit->_teamID == 0 && unit->IsActionable() && info) {
        auto* way = WayPoolManager::Instance();
        if (way) {
            if (!info->_isMove)
                way->ShowFootfall(unit->_currentGrid, info->Move(), info->Range());
            else if (!info->_isAttack)
                way->ShowTargetAll(unit->_currentGrid, info->Range());
        }
    }
    unit->onSelectChange.Raise(true);
}

void CheckHexaGrid::SelectPlanet(GridData* data) {
    if (!data) return;
    // Of the planet cells, just the player's own flagship planet opens ship production; a tap on
    // another one does nothing here.
    if (data->_teamID == 0 && data->_type == GridType::PlanetWarden)
        if (auto* controller = GameController::Instance()) controller->MakeShip(data->_grid);
}

void CheckHexaGrid::HideSnapedArea() {
    if (_snapedArea) _snapedArea->setPosition(kHidden);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::CheckHexaGrid) {
    type.Method("HideSnapedArea", &QXPackage::Vorlane::CheckHexaGrid::HideSnapedArea);
}
