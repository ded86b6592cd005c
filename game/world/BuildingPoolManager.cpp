#include "game/world/BuildingPoolManager.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Audio.h"
#include "game/data/BuildingModel.h"
#include "game/data/GridData.h"
#include "game/data/PlanetData.h"
#include "game/data/UserData.h"
#include "game/units/UIBuilding.h"
#include "game/world/GameController.h"
#include "game/world/MakeWorldHexa.h"

namespace QXPackage::Vorlane {

bool BuildingPoolManager::CanPlace(BuildingType type, Point grid) const {
    auto user = UserData::Instance;
    if (!user || !BuildingModel::GetBuilding(type)) return false;
    return user->GetPlanetData(GameController::GetGridInfo(grid)->_planetID) != nullptr;
}

bool BuildingPoolManager::CreateBuilding(BuildingType type, Point grid) {
    Audio::PlayOneShot("build");
    auto row = BuildingModel::GetBuilding(type);
    auto cell = GameController::GetGridInfo(grid);
    auto user = UserData::Instance;
    auto planet = user ? user->GetPlanetData(cell->_planetID) : nullptr;
    if (!row || !planet) return false;
    if (row->_buildType != BuildingType::None && cell->_oUpBuilding)
        cell->RemoveObject(cell->_oUpBuilding.get(), true);
    auto* obj = engine::SceneObject::Create(fmt::format("building_{}", int(type)), transform());
    if (auto* w = MakeWorldHexa::Instance()) obj->transform()->setPosition(w->GetPointFromMat(grid));
    UIBuilding* icon = obj->AddComponent<UIBuilding>();
    cell->_buildingType = type;
    cell->AddObject(obj, row->_isUpgrade);
    icon->Init(planet->_teamID, grid);
    if (type == BuildingType::StarLink) planet->SetStarLink(icon);
    int32_t exp = row->_addExp;
    std::weak_ptr<PlanetData> weak = planet;
    CallLater(0.6f, [weak, exp] {
        if (auto p = weak.lock()) p->DoWaitAddExp(exp);
    });
    planet->AddBuilding(type);
    return true;
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::BuildingPoolManager) {}
