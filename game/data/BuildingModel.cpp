/*
 * Finds building rows by an id made from their type and decides whether a cell and a team may take
 * such a building. The checks nest: RequireAllCondition asks RequireConditionNTech, which asks
 * RequireCondition, so the cheaper refusals come before the planet's list is read. Saved progress
 * or a world that a check needs but cannot get counts as a refusal.
 */
#include "game/data/BuildingModel.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"
#include "game/data/EnumText.h"
#include "game/data/PlanetData.h"
#include "game/data/Rows.h"
#include "game/data/Tech.h"
#include "game/data/UserData.h"
#include "game/world/MakeWorldHexa.h"

namespace QXPackage::Vorlane {

std::string BuildingModel::MakeId(BuildingType type) {
    // The id follows the enum's member name, so renaming a member cuts its row off from
    // GetBuilding.
    return "bd_" + EnumText(type);
}

std::shared_ptr<BuildingModel> BuildingModel::GetBuilding(BuildingType type) {
    return FindRow<BuildingModel>(MakeId(type));
}

std::string BuildingModel::GetName() const {
    return Localization::Get(id);
}

std::string BuildingModel::GetDesc() const {
    // The text key is the row id with a prefix: bd_GasRefinery is described under
    // d_bd_GasRefinery.
    return Localization::Get("d_" + id);
}

std::string BuildingModel::GetCategoryName() const {
    if (_techType == TechType::None) return "";
    auto tech = Tech::GetTech(_techType);
    return tech ? tech->CaterogyName() : "";
}

bool BuildingModel::RequireCondition(Point cell) const {
    if (_gridType == GridType::None && _ambientBuildType == BuildingType::None &&
        _ambientPlanetType == GridType::None)
        return true;
    auto user = UserData::Instance;
    if (!user) {
        engine::Log::Error("BuildingModel.RequireCondition: no saved progress");
        return false;
    }
    // The cell's own type decides alone here; a row that sets _gridType does not reach the
    // neighbour conditions below.
    if (_gridType != GridType::None) return user->GetGridInfo(cell)->_type == _gridType;
    auto* world = MakeWorldHexa::Instance();
    if (!world) {
        engine::Log::Error("BuildingModel.RequireCondition: no world");
        return false;
    }
    // One matching neighbour is enough, by building or by type. The None tests keep an unset
    // condition from matching an empty neighbour.
    for (const Point& n : world->SearchArea(cell)) {
        auto grid = user->GetGridInfo(n);
        if (grid->_buildingType != BuildingType::None && grid->_buildingType == _ambientBuildType)
            return true;
        if (grid->_type != GridType::None && grid->_type == _ambientPlanetType) return true;
    }
    return false;
}

bool BuildingModel::RequireConditionNTech(Point cell, int32_t team) const {
    return RequireCondition(cell) && Tech::IsLearned(_techType, team);
}

bool BuildingModel::RequireAllCondition(Point cell, int32_t team) const {
    if (!RequireConditionNTech(cell, team)) return false;
    if (!_onlyOneBuild) return true;
    auto user = UserData::Instance;
    if (!user) return false;
    int32_t planetId = user->GetGridInfo(cell)->_planetID;
    // Without a planet there is no list to check, so the once-per-planet building is refused.
    if (planetId <= 0) return false;
    auto planet = user->GetPlanetData(planetId);
    if (!planet) return false;
    const auto& built = planet->_onlyOneBuildList;
    return std::find(built.begin(), built.end(), _type) == built.end();
}

bool BuildingModel::CheckHighBuild() const {
    switch (_type) {
        case BuildingType::MeteorFortress:
        case BuildingType::GasRefinery:
        case BuildingType::CryoFacility:
        case BuildingType::CometObservatory:
        case BuildingType::StellarHub:
            return true;
        default:
            return false;
    }
}

int32_t BuildingModel::GetScoreRate() const {
    // An _addExp of 2 scores 2, or 3 when the building also yields gas.
    return _addAdvResource > 0 ? _addExp + 1 : _addExp;
}

void BuildingModel::SettingID() {
    id = MakeId(_type);
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::BuildingModel) {
    type.BaseType<QXPackage::ModelList<>>();
}
