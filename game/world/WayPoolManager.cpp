/*
 * Puts marker objects on map cells and switches the cells' move area on, keeping the cells so that
 * RemoveAll can switch it off again. The range and mover overloads of ShowFootfall both get their
 * cells from MakeWorldHexa and end in the list overload, which sets _isShowFootfall. While that
 * flag is set, further show calls do nothing, so RemoveAll must run before another area can
 * appear. Listeners of onFootfallChange get true after the markers are placed and false after they
 * are cleared.
 */
#include "game/world/WayPoolManager.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/data/GridData.h"
#include "game/data/UserData.h"
#include "game/units/GridMover.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/UnitPoolManager.h"

namespace QXPackage::Vorlane {

namespace {

std::shared_ptr<GridData> Cell(Point p) {
    auto user = UserData::Instance;
    return user ? user->GetGridInfo(p) : nullptr;
}

// A cell without user data, cell info or unit is no foe, and neither is a unit whose team id is
// zero or less. A unit on an unexplored cell is left out, so no target marker gives it away.
bool IsVisibleFoe(Point p) {
    auto cell = Cell(p);
    return cell && cell->_unitInfo && cell->_unitInfo->_teamID > 0 &&
           cell->_explorationType != GridData::kUnexplored;
}

}  // namespace

engine::Transform* WayPoolManager::Parent() {
    if (!_parent) _parent = transform();
    return _parent.get();
}

// Reuse takes the first inactive object without looking at its template, so each list must always
// be paired with the same template path. Without a world the marker goes to the origin.
void WayPoolManager::ShowMarker(std::vector<engine::Ref<engine::SceneObject>>& list,
                                const std::string& templatePath, Point cell) {
    auto* world = MakeWorldHexa::Instance();
    glm::vec3 pos = world ? world->GetPointFromMat(cell) : glm::vec3(0);
    for (auto& obj : list) {
        if (obj && !obj->activeSelf()) {
            obj->transform()->setPosition(pos);
            obj->transform()->setRotation(Parent()->rotation());
            obj->SetActive(true);
            return;
        }
    }
    list.emplace_back(
        pool::Make(pool::LoadTemplate(templatePath), Parent(), pos, Parent()->rotation(), "Marker"));
}

void WayPoolManager::ShowTarget(Point cell) {
    ShowMarker(_targetAreaList, _targetArea, cell);
    if (auto* world = MakeWorldHexa::Instance()) world->MoveAreaOn(cell);
    _targetGridList.push_back(cell);
}

void WayPoolManager::ShowFootfall(Point center, int32_t range, int32_t atkRange) {
    auto* world = MakeWorldHexa::Instance();
    // The flag is tested before the flood to save that work, and the list overload tests it again
    // before setting it. The targets are placed after that call, when the flag is already set, so
    // ShowTarget must not test it.
    if (!world || _isShowFootfall) return;
    std::vector<Point> targets;
    auto flood = world->NeighborsArea(0, center, range, atkRange, targets);
    ShowFootfall(flood);
    for (const Point& t : targets)
        if (world->IsOnMap(t) && IsVisibleFoe(t)) ShowTarget(t);
}

void WayPoolManager::ShowFootfall(const std::vector<Point>& list) {
    if (_isShowFootfall) return;
    auto* world = MakeWorldHexa::Instance();
    // The whole list is kept, including cells that fail CheckRealMoveable below and get no marker;
    // RemoveAll calls MoveAreaOff for those as well. Without a world no marker is placed, yet the
    // flag is set and the event raised.
    _footGridList = list;
    _isShowFootfall = true;
    if (world) {
        for (const Point& p : list) {
            if (!world->CheckRealMoveable(p, 0)) continue;
            auto cell = Cell(p);
            if (cell->CheckInPlanet() && cell->_explorationType != GridData::kUnexplored)
                ShowMarker(_conquestList, _footfallConquest, p);
            else
                ShowMarker(_footfallList, _footfall, p);
            world->MoveAreaOn(p);
        }
    }
    onFootfallChange.Raise(true);
}

void WayPoolManager::ShowFootfall(GridMover* mover) {
    auto* world = MakeWorldHexa::Instance();
    if (!mover || !world) return;
    ShowFootfall(world->NeighborsArea(mover->_currentGrid, 2));
}

void WayPoolManager::ShowTargetAll(Point center, int32_t range) {
    auto* world = MakeWorldHexa::Instance();
    if (_isShowFootfall || !world) return;
    // Set even when no visible foe is found, so the event still goes out and RemoveAll is still
    // needed afterwards.
    _isShowFootfall = true;
    for (const Point& t : world->GetAttackList(center, range))
        if (IsVisibleFoe(t)) ShowTarget(t);
    onFootfallChange.Raise(true);
}

// Does nothing when no area is shown, so repeated calls raise no extra event. The event comes
// last, so listeners find the flag down and both cell lists empty, and may show a new area at
// once.
void WayPoolManager::RemoveAll() {
    if (!_isShowFootfall) return;
    _isShowFootfall = false;
    for (auto* list : {&_footfallList, &_conquestList, &_targetAreaList})
        for (auto& obj : *list)
            if (obj) obj->SetActive(false);
    if (auto* world = MakeWorldHexa::Instance()) {
        for (const Point& p : _footGridList) world->MoveAreaOff(p);
        for (const Point& p : _targetGridList) world->MoveAreaOff(p);
    }
    _footGridList.clear();
    _targetGridList.clear();
    onFootfallChange.Raise(false);
}

void WayPoolManager::InitPool() {
    for (auto* list : {&_footfallList, &_conquestList, &_targetAreaList}) {
        for (auto& obj : *list)
            if (obj) engine::Destroy(obj.get());
        list->clear();
    }
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::WayPoolManager) {}
