// The world builder of the game scene. Declared here with the cell searches and
// tile updates that the game records use; building, loading and showing the
// world come with the hex world.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"
#include "game/data/GameEnums.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class GridData;
class GridMover;
class PlanetData;

class MakeWorldHexa : public Singleton<MakeWorldHexa> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.MakeWorldHexa";

    // The six neighbours of center, counter-clockwise from the upper right (odd
    // rows are shifted right by half a cell); points off the map included.
    std::array<Point, 6> SearchArea(Point center) const;
    // Every point within range steps of center, ring by ring, without center.
    std::vector<Point> NeighborsArea(Point center, int32_t range) const;
    // Whether a team may enter the cell, by its terrain and the team's passage techs.
    bool CheckMoveable(Point grid, int32_t teamID) const;
    // Sets the cell's tile state; a state that the player cannot enter is stored blocked.
    void SetGridMeshType(Point grid, int32_t type);
    // Sets the cell's tile state as it is (its mesh coordinates come with the world mesh).
    void SetGridUVMesh(Point grid, int32_t type);
    // World position of the centre of a cell.
    glm::vec3 GetPointFromMat(Point pos) const;
    // A random ship of that team next to grid; false when no neighbour is free.
    bool MakeRandomUnit(Point grid, int32_t teamID);

    // ---- world queries used by the units and the turn controller ----
    std::shared_ptr<GridData> GetGridInfo(Point pos) const;
    // Points within atkRange of center (ring by ring) whose cell holds a unit.
    std::vector<Point> GetAttackList(Point center, int32_t atkRange) const;
    // The terrain rule for one ship: its modules may open asteroid, gas and ice cells.
    bool CheckMoveable(const GridMover& mover, Point grid, int32_t teamID) const;
    // False when a unit stands on the cell, else the terrain rule.
    bool CheckRealMoveable(Point grid, int32_t teamID) const;
    bool CheckRealMoveable(const GridMover& mover, Point grid, int32_t teamID) const;
    // Foes only when the teams differ and one of them is the player.
    static bool CheckFriendOrFoe(int32_t teamID, int32_t otherID);
    // The first live foe within range of center, ring by ring.
    bool CheckAttackUnit(int32_t teamID, Point center, int32_t range, GridMover*& other) const;
    // Whether that unit stands alive within range of center.
    bool FindAlliedShipsNearby(Point center, const GridMover* target, int32_t range) const;
    // One of the listed units within range of center, drawn at random.
    bool FindAlliedShipsNearby(Point center, const std::vector<GridMover*>& target, int32_t range,
                               int32_t& index) const;
    // The first enterable neighbour of center strictly nearer the target position.
    bool SearchReachableArea(int32_t teamID, Point center, glm::vec3 reachablePos, Point& reachable) const;
    bool SearchReachableArea(const GridMover& mover, Point center, glm::vec3 reachablePos, Point& reachable) const;
    bool CheckPointHasShipBuildSpace(Point point, int32_t teamID) const;
    bool CheckInPlanet(Point grid) const;
    // The buildings that may be built on the cell.
    std::vector<BuildingType> GetBuildList(Point grid) const;
    // The player's fog reveal, and an opponent's discovery.
    void IlluminateArea(Point grid, int32_t fov, bool isPtc);
    void IlluminateArea(int32_t teamID, Point grid, int32_t fov, bool isPtc);
    // Claims the planet of the cell (by its planet id) and its territory for a team.
    void OccupyTerritory(Point pos, int32_t range, int32_t teamID);
    void OccupyTerritory(const std::shared_ptr<PlanetData>& planet, int32_t range, int32_t teamID);
    // Makes a ship of that team on the first enterable neighbour of grid.
    bool MakeUnit(ShipType type, Point grid, int32_t teamID);
    void HideSnapedArea() {}
};

}  // namespace QXPackage::Vorlane
