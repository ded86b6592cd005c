// The world builder of the game scene. It builds the world of a new story or
// stage game (cells, flagship planets with their Wardens, planets, black-hole
// zones, environment, territory and the first Observers) as a sequence that
// resumes over frames with a short pause after each object, then sends
// "ASYNC_END"; a build that cannot start or fails sends "ASYNC_FAIL" after a log
// line. It rebuilds a kept game from the saved records of the current mode in
// the same way. It also answers the map's questions (terrain, occupancy, friend
// or foe, range, detours, room for a ship, allowed buildings), puts new ships on
// the map, and owns the tile rules: the player's fog reveal, the opponents'
// discovery, black-hole zones and the claiming of territory.
//
// A cell lies on the map when it is inside the map's half extents; look-ups
// outside it leave records that every placing walk skips.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/routines/Routine.h"
#include "framework/Singleton.h"
#include "game/data/GameEnums.h"
#include "game/data/Point.h"

namespace engine {
class SceneObject;
}

namespace QXPackage::Vorlane {

class CheckHexaGrid;
class GridData;
class GridMover;
class HexaGridProceduralMesh;
class HexaMapModel;
class HexaPlayData;
class PlanetData;

class MakeWorldHexa : public Singleton<MakeWorldHexa> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MakeWorldHexa";

    engine::Ref<CheckHexaGrid> _hexaGrid;
    engine::Ref<HexaGridProceduralMesh> _hexaMesh;
    std::vector<int32_t> _cometAngle{240, 300, 0, 60, 120, 180};
    // Pause after each placed object, in milliseconds; 0 builds without pausing.
    int32_t _delayBetweenSpawns = 10;
    // Half extents of the current map; (-1, -1) until a map is built or known.
    Point _hexMapSize{-1, -1};

    // ---- World generation.
    void MakeStoryWorldAsync();
    void MakeStageWorldAsync();
    engine::Routine MakeWorldAsync(std::shared_ptr<HexaMapModel> mapModel,
                                   std::shared_ptr<HexaPlayData> playData);
    void InitWorld(int32_t mode);
    static std::vector<int32_t> DrawRandomNumber(int32_t max, int32_t count);
    std::shared_ptr<PlanetData> MakePlanet(GridType type, Point pos);
    void MakeEnvironment(GridType type, Point pos, int32_t angle);
    static GridType RandomEnvType();
    static GridType RandomPlanet();
    // The kept game of the current mode; rebuilt by the world loader.
    void LoadWorldAsync();
    // Set when the last build ended ("ASYNC_END" or "ASYNC_FAIL" sent).
    bool _buildDone = false;

    // ---- World queries.
    bool IsOnMap(Point pos) const;
    std::shared_ptr<GridData> GetGridInfo(Point pos) const;
    glm::vec3 GetPointFromMat(Point pos) const;
    std::array<Point, 6> SearchArea(Point center) const;
    std::vector<Point> NeighborsArea(Point center, int32_t range) const;
    std::vector<Point> NeighborsArea(int32_t teamID, Point center, int32_t range, int32_t atkRange,
                                     std::vector<Point>& atkList) const;
    std::vector<Point> GetAttackList(Point center, int32_t atkRange) const;
    void HideSnapedArea();
    bool CheckMoveable(Point grid, int32_t teamID) const;
    bool CheckMoveable(GridMover* mover, Point grid, int32_t teamID) const;
    bool CheckRealMoveable(Point grid, int32_t teamID) const;
    bool CheckRealMoveable(GridMover* mover, Point grid, int32_t teamID) const;
    // The terrain that a unit of a side may enter (its class or its side's
    // techs), worked out once; with CanEnter it answers CheckRealMoveable for
    // many cells without asking the unit and the side again for each.
    struct TerrainAccess {
        bool rock = false, gas = false, ice = false;
    };
    TerrainAccess GetTerrainAccess(GridMover* mover, int32_t teamID) const;
    static bool CanEnter(const GridData& cell, const TerrainAccess& access);
    static bool CheckFriendOrFoe(int32_t teamID, int32_t otherID);
    bool CheckAttackUnit(int32_t teamID, Point center, int32_t range, GridMover*& other) const;
    bool FindAlliedShipsNearby(Point center, GridMover* target, int32_t range) const;
    bool FindAlliedShipsNearby(Point center, const std::vector<GridMover*>& target, int32_t range,
                               int32_t& index) const;
    bool SearchReachableArea(int32_t teamID, Point center, glm::vec3 reachablePos, Point& reachable) const;
    bool CheckPointHasShipBuildSpace(Point point, int32_t teamID) const;
    bool CheckInPlanet(Point grid) const;
    void MoveAreaOn(Point grid);
    void MoveAreaOff(Point grid);
    bool CheckMoveArea(Point grid) const;
    std::vector<BuildingType> GetBuildList(Point grid) const;

    // ---- New ships.
    GridMover* CreateUnit(ShipType type, Point grid, int32_t teamID);
    bool MakeUnit(ShipType type, Point grid, int32_t teamID);
    bool MakeRandomUnit(Point grid, int32_t teamID);
    bool FirstMakeUnit(ShipType type, Point grid, int32_t teamID);
    static ShipType RandomShipType();
    void UpdateShipDesign(engine::SceneObject* clone, ShipType type, int32_t teamID);
    void UpdateShipDesign(engine::SceneObject* clone, ShipType type, int32_t no, int32_t teamID);

    // ---- Fog, territory and tiles.
    void SetGridUVMesh(Point grid, int32_t type);
    void SetGridMeshType(Point grid, int32_t type);
    void IlluminateArea(Point grid, int32_t fov, bool isPtc);
    void IlluminateArea(int32_t teamID, Point grid, int32_t fov, bool isPtc);
    void DisplayBlackholeZone(int32_t planetID);
    void OccupyTerritory(Point pos, int32_t range, int32_t teamID);
    void OccupyTerritory(std::shared_ptr<PlanetData> planetData, int32_t range, int32_t teamID);
    std::vector<Point> NeighborsOnlyArea(Point center, int32_t range) const;
    void BuildOuterBorder(std::shared_ptr<PlanetData> planetData, int32_t team);
    void SetBoundaries(Point grid, int32_t team, int32_t planetID, std::vector<Point>& retryList);
    void SetBoundaries(Point grid, int32_t team);

    template <class V>
    void Fields(V& v) {
        v("_hexaGrid", _hexaGrid);
        v("_hexaMesh", _hexaMesh);
        v("_cometAngle", _cometAngle);
        v("_delayBetweenSpawns", _delayBetweenSpawns);
    }

private:
    CheckHexaGrid* Grid() const;
    engine::Routine StoryKickOff();
    engine::Routine StageKickOff();
    void EndBuild(bool ok, const std::string& why);
    int32_t TeamTile(int32_t team) const;
    void WriteTile(Point grid, int32_t type, bool batch);
    bool FindShipCell(Point grid, int32_t teamID, Point& cell) const;
    bool _buildOk = true;

    // ---- Loading a kept game (MakeWorldHexaLoad.cpp).
    struct KeptLoad;
    engine::Routine LoadKeptWorld();
    bool LoadCellObject(Point p, GridData& cell, KeptLoad& load);
    bool LoadBuilding(Point p, GridData& cell, KeptLoad& load);
    bool LoadUnit(Point p, GridData& cell, KeptLoad& load);
};

}  // namespace QXPackage::Vorlane
