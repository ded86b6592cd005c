// The world builder of the game scene. Declared here with the cell searches and
// tile updates that the game records use; building, loading and showing the
// world come with the hex world.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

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
};

}  // namespace QXPackage::Vorlane
