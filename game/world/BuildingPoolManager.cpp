/*
 * Puts buildings on map cells and files each object it makes in a static pool under its template's
 * instance id. CreateBuilding runs in a fixed order: lookups that can refuse, removal of the old
 * building, the new object and its cell record, the planet's star link, the effects, and last a
 * routine that credits the experience. CanPlace repeats the refusing lookups without changing
 * anything.
 */
#include "game/world/BuildingPoolManager.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "game/data/BuildingModel.h"
#include "game/data/GridData.h"
#include "game/data/PlanetData.h"
#include "game/data/UserData.h"
#include "game/units/PtcExp.h"
#include "game/units/UIBuilding.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"
#include "game/world/PtcPoolManager.h"
#include "game/world/UnitPoolManager.h"

namespace QXPackage::Vorlane {

engine::Transform* BuildingPoolManager::Parent() {
    // With no parent authored, buildings hang under this manager's own transform.
    if (!_parent) _parent = transform();
    return _parent.get();
}

engine::SceneObject* BuildingPoolManager::Create(engine::SceneObject* original, glm::vec3 pos) {
    // Objects made without a template share key 0.
    int key = original ? original->instanceId() : 0;
    auto* obj = pool::Make(original, Parent(), pos, Parent()->rotation(), "Building");
    _pool[key].emplace_back(obj);
    return obj;
}

bool BuildingPoolManager::CanPlace(BuildingType type, Point grid) const {
    auto user = UserData::Instance;
    if (!user || !BuildingModel::GetBuilding(type)) return false;
    return user->GetPlanetData(user->GetGridInfo(grid)->_planetID) != nullptr;
}

bool BuildingPoolManager::CreateBuilding(BuildingType type, Point grid) {
    Audio::PlayOneShot("build");
    auto user = UserData::Instance;
    if (!user) return false;
    auto row = BuildingModel::GetBuilding(type);
    auto cell = user->GetGridInfo(grid);
    auto planet = user->GetPlanetData(cell->_planetID);
    if (!planet || !row) return false;
    // The old building goes only once the new one is sure to be placed.
    if (row->_buildType != BuildingType::None && cell->_oUpBuilding)
        cell->RemoveObject(cell->_oUpBuilding.get(), true);

    auto* world = MakeWorldHexa::Instance();
    // Without a world builder the building is still made, at the origin.
    glm::vec3 pos = world ? world->GetPointFromMat(grid) : glm::vec3(0);
    auto* obj = Create(pool::LoadTemplate(row->_template), pos);
    cell->_buildingType = type;
    cell->AddObject(obj, row->_isUpgrade);
    if (auto* building = obj->GetComponent<UIBuilding>()) {
        // The team comes from the planet that owns the cell, not from the cell.
        building->Init(planet->_teamID, grid);
        if (type == BuildingType::StarLink) planet->SetStarLink(building);
    } else if (type == BuildingType::StarLink) {
        // A star link object without a UIBuilding clears the planet's link, so the planet does not
        // go on pointing at an earlier one.
        planet->SetStarLink(nullptr);
    }
    if (type == BuildingType::StarLink)
        if (auto* controller = GameController::Instance()) controller->RegisterStarLink(planet);
    if (auto* ptc = PtcPoolManager::Instance()) ptc->Build(grid);
    // The burst needs the object on the planet's centre cell; if there is none it is skipped, but
    // the experience is still credited by the routine below.
    if (auto* exp = PtcExp::Instance())
        if (auto centre = user->GetGridInfo(planet->_grid); centre && centre->_planetObj)
            exp->EmitParticle(obj->transform(), centre->_planetObj.get(), row->_addExp);
    StartRoutine(WaitAddExp(planet, row->_addExp));
    planet->AddBuilding(type);
    return true;
}

// The planet is passed as a shared_ptr by value, so the routine's own copy keeps it alive through
// the wait.
engine::Routine BuildingPoolManager::WaitAddExp(std::shared_ptr<PlanetData> planet, int32_t exp) {
    co_await engine::WaitSeconds(0.6);
    planet->DoWaitAddExp(exp);
}

void BuildingPoolManager::ClearAll() {
    pool::DeactivateAll(_pool);
}

void BuildingPoolManager::InitPool() {
    pool::DestroyAll(_pool);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::BuildingPoolManager) {}
