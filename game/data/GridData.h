// One cell of a game in progress: what occupies it, who owns it, its planet and
// unit ids, its tile state in the map mesh, and which teams have discovered it.
// The links to scene objects (unit, planet, buildings, boundary pieces) are not
// saved; the world builder rebuilds them when a kept game is loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/data/GameEnums.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class GridMover;

class GridData {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.GridData";

    // Mesh index of a cell record made on demand outside the built map.
    static constexpr int32_t kOffMapIndex = 3;
    // Tile state of an unexplored cell, whose scene objects are hidden.
    static constexpr int32_t kUnexplored = 1;

    int32_t _index = 0;
    Point _grid;
    int32_t _teamID = 0;
    GridType _type = GridType::None;
    BuildingType _buildingType = BuildingType::None;
    int32_t _planetID = 0;
    int32_t _shipID = 0;
    int32_t _explorationType = 0;
    int32_t _angle = 0;
    engine::Ref<GridMover> _unitInfo;
    engine::Ref<engine::Transform> _planetObj;
    bool _movableArea = false;
    std::vector<engine::Ref<engine::SceneObject>> _boundary;
    std::vector<engine::Ref<engine::SceneObject>> _objList;
    engine::Ref<engine::SceneObject> _oUpBuilding;
    std::vector<int32_t> _foundTeams;
    Point _parent;
    engine::Ref<GridMover> _conquerUnit;
    engine::Ref<GridMover> _safeguardUnit;
    Point _attackPosition;

    // An empty record, as a saved one is read into.
    GridData() = default;
    // A cell without owner, angle or contents; made on demand it carries the off-map index.
    explicit GridData(Point point) : GridData(point, kOffMapIndex) {}
    GridData(Point point, int32_t index) : _index(index), _grid(point), _teamID(-1), _angle(-1) {}

    void SetPlanet(int32_t id, GridType type, engine::Transform* obj);
    // Adds a scene object once (shown unless the cell is unexplored); with upgrade
    // it becomes the building that a later upgrade replaces.
    void AddObject(engine::SceneObject* obj, bool upgrade);
    // Removes the object; with upgrade it is also destroyed.
    void RemoveObject(engine::SceneObject* obj, bool upgrade);
    void UpdateObjList();
    void SetExplorationType(int32_t type);

    bool CheckInPlanet() const;
    bool CheckInEnvironment() const;
    // Harvester sites for the opponents' build orders.
    bool CheckInHouse1(GridType& type) const;
    bool CheckInHouse2(BuildingType& type) const;
    bool CheckInHouse3(BuildingType& type) const;

    // Records a discovery by that team and raises its exploration score, once per team.
    void AddFoundTeam(int32_t team);

    template <class V>
    void Fields(V& v) {
        v("_index", _index);
        v("_grid", _grid);
        v("_teamID", _teamID);
        v("_type", _type);
        v("_buildingType", _buildingType);
        v("_planetID", _planetID);
        v("_shipID", _shipID);
        v("_explorationType", _explorationType);
        v("_angle", _angle);
        v("_foundTeams", _foundTeams);
    }
};

}  // namespace QXPackage::Vorlane
