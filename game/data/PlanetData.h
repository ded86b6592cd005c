// A planet of a game in progress: its owner and territory, star and gas per turn,
// its share of the owner's unit cap, its experience and level, the level-up
// options it has taken, the boosts it gives its owner's units, and its star link.
// Experience comes from the buildings placed on its territory; at each level-up
// the owner picks one bonus from a small random offer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "game/data/GameEnums.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class PlanetLevel;
class PlanetModel;
class UIBuilding;
class UIPlanetInfo;

class PlanetData : public std::enable_shared_from_this<PlanetData> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.PlanetData";

    static constexpr int32_t kBaseProduction = 10;

    GridType _type = GridType::None;
    Point _grid;
    int32_t _typeNo = 0;
    int32_t _teamID = 0;
    int32_t _saveID = 0;
    int32_t _modelNo = 0;
    int32_t _level = 0;
    int32_t _maxExp = 0;
    int32_t _currentExp = 0;
    int32_t _resourcePerTurn = 0;
    int32_t _bonusResource = 0;
    int32_t _advResourcePerTurn = 0;
    int32_t _maxUnit = 0;
    float _defBoost = 0;
    float _atkBoost = 0;
    bool _useStarLink = false;
    engine::Ref<UIPlanetInfo> _planetInfo;
    std::vector<BuildingType> _onlyOneBuildList;
    std::vector<PlanetLVType> _onlyOneLevelList;
    std::vector<Point> _orbitalRegion;  // the territory, in the order it was gained
    engine::Ref<UIBuilding> _starLink;

    // An empty record, as a saved one is read into.
    PlanetData() = default;
    // A neutral planet; a modelNumber of -1 picks a random variant of its row.
    PlanetData(GridType gridType, int32_t typeNo, Point grid, int32_t modelNumber);

    UIPlanetInfo* PlanetInfo() const;
    std::shared_ptr<PlanetModel> Model() const;
    std::string Name() const;
    std::string Desc() const;
    int32_t count() const;  // template variants of the row
    std::shared_ptr<engine::Sprite> Icon() const;
    std::string Template() const;

    void SetUIInfo(UIPlanetInfo* label);
    // A building was placed on the territory.
    void AddBuilding(BuildingType type);
    void AddAdvResource(int32_t amount);
    // The building's experience, 0.6 s after it was placed.
    void DoWaitAddExp(int32_t exp);

    void AddExp(int32_t exp);
    void LevelUp();
    // The level-up options to choose from (drawn anew each call).
    std::vector<std::shared_ptr<PlanetLevel>> GetRandomOptions();
    void ApplyLevelUp(const PlanetLevel& row);
    void AddPlanetLVType(PlanetLVType type);

    void Expansion();
    void RandomProduction();
    void ProductionBoost(int32_t ratio);
    void UnitCapIncrease(int32_t ratio);
    void WardenMobilization();
    void DefenseBoost();
    void AttackBoost();
    // Own units on the planet and its territory take its boosts.
    void ApplyPlanetBoost();

    void SetStarLink(UIBuilding* building);
    bool HasStarlink() const;
    bool GetPointStarLink(Point& cell) const;
    bool UseStarLink() const { return _useStarLink; }
    void SetUseStarLink(bool used);

    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_grid", _grid);
        v("_typeNo", _typeNo);
        v("_teamID", _teamID);
        v("_saveID", _saveID);
        v("_modelNo", _modelNo);
        v("_level", _level);
        v("_maxExp", _maxExp);
        v("_currentExp", _currentExp);
        v("_resourcePerTurn", _resourcePerTurn);
        v("_bonusResource", _bonusResource);
        v("_advResourcePerTurn", _advResourcePerTurn);
        v("_maxUnit", _maxUnit);
        v("_defBoost", _defBoost);
        v("_atkBoost", _atkBoost);
        v("_useStarLink", _useStarLink);
        v("_onlyOneBuildList", _onlyOneBuildList);
        v("_onlyOneLevelList", _onlyOneLevelList);
        v("_orbitalRegion", _orbitalRegion);
    }

private:
    void RaisePlanetChange();
    void RefreshLabel();
    void RefreshPlayerIncome();
    void UpdateOwnerUnitCap();
    // The unit record standing on the planet's own cell, if any.
    std::shared_ptr<class SpaceUnitData> UnitOnPlanet() const;
};

}  // namespace QXPackage::Vorlane
