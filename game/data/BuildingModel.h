// One building type of the designer table "Model" (id "bd_{type}"): where it may
// be built (terrain, neighbours, tech, once per planet), its price in star, the
// experience and gas income it gives its planet, and its template and icon.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "framework/ModelList.h"
#include "game/data/GameEnums.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class BuildingModel : public ModelList<BuildingModel> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.BuildingModel";

    std::string _explanation;
    BuildingType _type = BuildingType::None;
    bool _isUpgrade = false;
    GridType _gridType = GridType::None;                  // the cell itself must be of this type
    BuildingType _buildType = BuildingType::None;         // the building this one replaces
    BuildingType _ambientBuildType = BuildingType::None;  // a neighbour must hold this building
    GridType _ambientPlanetType = GridType::None;         // a neighbour must be of this type
    TechType _techType = TechType::None;
    bool _onlyOneBuild = false;
    int32_t _cost = 0;
    int32_t _addExp = 0;
    int32_t _addAdvResource = 0;
    std::string _template;  // resource path of the object template
    std::shared_ptr<engine::Sprite> _icon;

    static std::string MakeId(BuildingType type);
    // Null when the table has no such building.
    static std::shared_ptr<BuildingModel> GetBuilding(BuildingType type);

    std::string GetName() const;
    std::string GetDesc() const;
    // The category of the required tech; empty when none is required.
    std::string GetCategoryName() const;

    // Terrain and neighbour conditions on a cell of the current game.
    bool RequireCondition(Point cell) const;
    // ... and the tech learned by that team.
    bool RequireConditionNTech(Point cell, int32_t team) const;
    // ... and, for a once-per-planet building, not yet on the cell's planet.
    bool RequireAllCondition(Point cell, int32_t team) const;
    bool CheckHighBuild() const;
    // Weight of the economy score a new building earns.
    int32_t GetScoreRate() const;

    void SettingID();

    template <class V>
    void Fields(V& v) {
        ModelList<BuildingModel>::Fields(v);
        v("_explanation", _explanation);
        v("_type", _type);
        v("_isUpgrade", _isUpgrade);
        v("_gridType", _gridType);
        v("_buildType", _buildType);
        v("_ambientBuildType", _ambientBuildType);
        v("_ambientPlanetType", _ambientPlanetType);
        v("_techType", _techType);
        v("_onlyOneBuild", _onlyOneBuild);
        v("_cost", _cost);
        v("_addExp", _addExp);
        v("_addAdvResource", _addAdvResource);
        v("_template", _template);
        v("_icon", _icon);
    }
};

}  // namespace QXPackage::Vorlane
