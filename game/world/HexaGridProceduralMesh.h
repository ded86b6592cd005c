// The whole hex floor of the map as one mesh: six vertices and four triangles
// per cell, and one tile of an 8 x 8 atlas per cell that shows the cell's state
// for the player (hidden, explored, owned in a team's colour, impassable). Tile
// changes only rewrite UVs: one cell at once, or many through a batch that
// uploads the UV array once. Writes outside the mesh are refused with a log line.
#pragma once

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Mesh.h"
#include "game/data/Point.h"

namespace QXPackage::Vorlane {

class HexaGridProceduralMesh : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.HexaGridProceduralMesh";

    int32_t _gridWidthCount = 6;
    std::shared_ptr<engine::Mesh> _sharedMesh;
    Point _startPoint;
    std::array<glm::vec2, 64> _typeToUv;
    std::vector<int32_t> _grid = std::vector<int32_t>(36, 0);
    std::vector<glm::vec2> _smUV;

    HexaGridProceduralMesh();

    // The whole mesh, every tile 3, set as the renderer's mesh.
    void Init();
    // Authoring: the same with each cell's tile taken from _grid.
    void MakeMeshDataCluster();
    // Authoring: tile 8 on mesh cell 0 at once.
    void TestMesh();
    int32_t GetIndexFromPoint(Point grid) const;
    void UpdateGridType(Point grid, int32_t gridType);
    void UpdateGridType(int32_t index, int32_t gridType);
    // A tile batch: open, write, close.
    void InitSharedMesh();
    void UpdateUV(int32_t index, int32_t gridType);
    void ApplySharedMesh();

    template <class V>
    void Fields(V& v) {
        v("_gridWidthCount", _gridWidthCount);
        v("_startPoint", _startPoint);
        v("_grid", _grid);
    }

private:
    void Build(bool fromGrid);
    bool InMesh(int32_t index, const char* what) const;
    void WriteUV(std::vector<glm::vec2>& uv, int32_t index, int32_t gridType) const;
    int32_t _batchDepth = 0;
};

}  // namespace QXPackage::Vorlane
