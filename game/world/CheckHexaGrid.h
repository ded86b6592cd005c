// The map's hex geometry and the tap on the map. Cells are laid out in odd-row
// offset rows of pointy-top hexagons on the x-z plane (odd rows, row -1 among
// them, shifted right by half a cell). This class owns where a cell's centre
// lies, which cell a world point falls in, the six neighbours in their fixed
// order (counter-clockwise from the upper right), the ring search, the movement
// flood with its targets, and the dispatch of a tap to selection, moves and the
// build and production commands.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "framework/Singleton.h"
#include "game/data/GameEnums.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class GridData;
class GridMover;

class CheckHexaGrid : public Singleton<CheckHexaGrid> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.CheckHexaGrid";

    engine::Ref<engine::Transform> _snapedArea;
    glm::vec3 _snapOffset{0, 0, 0};
    float hexagonSize = 1;
    float hexagonVerticalSpacing = 1.5f;
    float hexagonHorizontalSpacing = 1.732f;
    float tileRadius = 1;
    float tileCol = 0.866f;
    float tileColPow = 0.866f * 0.866f;
    float tileRow = 0.5f;
    // Direction index 0..5: upper right, upper left, left, lower left, lower right, right.
    std::array<int32_t, 6> oddDirX{1, 0, -1, 0, 1, 1};
    std::array<int32_t, 6> evenDirX{0, -1, -1, -1, 0, 1};
    std::array<int32_t, 6> dirY{1, 1, 0, -1, -1, 0};

    void OnEnable() override;

    glm::vec3 GetPointFromMat(Point pos) const;
    glm::vec2 GetHexCenter(int32_t row, int32_t col) const;
    Point GetHexAtPoint(glm::vec2 pos, glm::vec2& center) const;
    int32_t GetRow(float py) const;
    int32_t GetCol(float px, float row) const;
    glm::vec2 GetHexagonCoordinates(glm::vec3 wPoint) const;

    std::array<Point, 6> SearchArea(Point center) const;
    std::vector<Point> NeighborsArea(Point center, int32_t range) const;
    std::vector<Point> NeighborsArea(int32_t teamID, Point center, int32_t range,
                                     std::vector<Point>& atkList) const;
    std::vector<Point> NeighborsMoveArea(int32_t teamID, Point center, int32_t range, int32_t atkRange,
                                         std::vector<Point>& atkList) const;
    std::vector<Point> GetAttackList(Point center, int32_t atkRange) const;
    static bool IsMovableGridType(GridType type);

    glm::vec3 SetPoint(glm::vec3 pos);
    bool SelectGridNeed(Point grid);
    bool TouchGrid(Point grid);
    void SelectUnit(GridMover* unit);
    void SelectPlanet(GridData* data);
    void HideSnapedArea();

    template <class V>
    void Fields(V& v) {
        v("_snapedArea", _snapedArea);
        v("_snapOffset", _snapOffset);
        v("hexagonSize", hexagonSize);
        v("hexagonVerticalSpacing", hexagonVerticalSpacing);
        v("hexagonHorizontalSpacing", hexagonHorizontalSpacing);
    }

private:
    bool IsOdd(int32_t row) const { return (row & 1) != 0; }
    void UpdateDerived();
};

}  // namespace QXPackage::Vorlane
