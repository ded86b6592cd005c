#include "game/world/HexaGridProceduralMesh.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "framework/Pref.h"
#include "game/data/PrefGame.h"

namespace QXPackage::Vorlane {

namespace {

// Inside each 0.125 atlas square, with a small margin.
constexpr std::array<glm::vec2, 6> kUvOffset{
    glm::vec2(0.003125f, 0.0328125f), glm::vec2(0.003125f, 0.0921875f), glm::vec2(0.0625f, 0.121875f),
    glm::vec2(0.121875f, 0.0921875f), glm::vec2(0.121875f, 0.0328125f), glm::vec2(0.0625f, 0.003125f)};

}  // namespace

HexaGridProceduralMesh::HexaGridProceduralMesh() {
    for (int t = 0; t < 64; ++t) _typeToUv[size_t(t)] = {float(t % 8) * 0.125f, float(t / 8) * 0.125f};
}

void HexaGridProceduralMesh::Init() {
    Build(false);
}

void HexaGridProceduralMesh::MakeMeshDataCluster() {
    Build(true);
}

void HexaGridProceduralMesh::Build(bool fromGrid) {
    auto tuning = Pref<PrefGame>::Instance();
    float r = tuning && tuning->_gridRadius > 0 ? tuning->_gridRadius : 1.0f;
    int32_t w = std::max(_gridWidthCount, 0);
    int32_t rows = w > 0 ? int32_t(_grid.size()) / w : 0;
    if (!_sharedMesh) _sharedMesh = std::make_shared<engine::Mesh>();
    auto& mesh = *_sharedMesh;
    mesh.Clear();
    size_t cells = size_t(w) * size_t(rows);
    mesh.vertices.reserve(cells * 6);
    mesh.uv.reserve(cells * 6);
    mesh.triangles.reserve(cells * 12);
    const float inner = 0.8660254f * r;
    for (int32_t j = 0; j < rows; ++j) {
        for (int32_t i = 0; i < w; ++i) {
            int32_t k = i + w * j;
            float cx = 2 * 0.86602557f * r * float(i) + ((j & 1) ? 0.86602557f * r : 0.0f);
            float cz = -1.5f * r * float(j);
            mesh.vertices.push_back({cx - inner, 0, cz - 0.5f * r});
            mesh.vertices.push_back({cx - inner, 0, cz + 0.5f * r});
            mesh.vertices.push_back({cx, 0, cz + r});
            mesh.vertices.push_back({cx + inner, 0, cz + 0.5f * r});
            mesh.vertices.push_back({cx + inner, 0, cz - 0.5f * r});
            mesh.vertices.push_back({cx, 0, cz - r});
            int32_t b = 6 * k;
            for (int32_t t : {1, 5, 0, 1, 4, 5, 1, 2, 4, 2, 3, 4}) mesh.triangles.push_back(b + t);
            int32_t tile = fromGrid ? _grid[size_t(k)] : 3;
            tile = tile < 0 || tile > 63 ? 3 : tile;
            for (size_t v = 0; v < 6; ++v) mesh.uv.push_back(_typeToUv[size_t(tile)] + kUvOffset[v]);
        }
    }
    mesh.RecalculateNormals();
    _smUV.clear();
    _batchDepth = 0;
    auto* renderer = sceneObject()->GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = sceneObject()->AddComponent<engine::MeshRenderer>();
    renderer->mesh = _sharedMesh;
}

void HexaGridProceduralMesh::TestMesh() {
    UpdateGridType(0, 8);
    engine::Log::Info("TestMesh");
}

int32_t HexaGridProceduralMesh::GetIndexFromPoint(Point grid) const {
    return (grid.x - _startPoint.x) + _gridWidthCount * (_startPoint.y - grid.y);
}

bool HexaGridProceduralMesh::InMesh(int32_t index, const char* what) const {
    size_t vertices = _sharedMesh ? _sharedMesh->uv.size() : 0;
    if (index >= 0 && size_t(index) * 6 + 6 <= vertices) return true;
    engine::Log::Warningf("HexaGridProceduralMesh.{}: mesh cell {} lies outside the floor mesh", what, index);
    return false;
}

void HexaGridProceduralMesh::WriteUV(std::vector<glm::vec2>& uv, int32_t index, int32_t gridType) const {
    if (gridType < 0 || gridType > 63) {
        engine::Log::Warningf("HexaGridProceduralMesh: tile code {} has no atlas square", gridType);
        return;
    }
    if (size_t(index) * 6 + 6 > uv.size()) return;
    for (size_t v = 0; v < 6; ++v) uv[size_t(index) * 6 + v] = _typeToUv[size_t(gridType)] + kUvOffset[v];
}

void HexaGridProceduralMesh::UpdateGridType(Point grid, int32_t gridType) {
    UpdateGridType(GetIndexFromPoint(grid), gridType);
}

void HexaGridProceduralMesh::UpdateGridType(int32_t index, int32_t gridType) {
    if (!InMesh(index, "UpdateGridType")) return;
    WriteUV(_sharedMesh->uv, index, gridType);
}

void HexaGridProceduralMesh::InitSharedMesh() {
    // A batch opened inside another writes into the same cache.
    if (_batchDepth++ > 0) return;
    _smUV = _sharedMesh ? _sharedMesh->uv : std::vector<glm::vec2>();
}

void HexaGridProceduralMesh::UpdateUV(int32_t index, int32_t gridType) {
    if (!InMesh(index, "UpdateUV")) return;
    if (_batchDepth == 0) {
        WriteUV(_sharedMesh->uv, index, gridType);
        return;
    }
    WriteUV(_smUV, index, gridType);
}

void HexaGridProceduralMesh::ApplySharedMesh() {
    if (_batchDepth == 0) return;
    if (--_batchDepth > 0) return;
    if (_sharedMesh && _smUV.size() == _sharedMesh->uv.size()) _sharedMesh->uv = _smUV;
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::HexaGridProceduralMesh) {
    type.Method("Init", &QXPackage::Vorlane::HexaGridProceduralMesh::Init);
    type.Method("MakeMeshDataCluster", &QXPackage::Vorlane::HexaGridProceduralMesh::MakeMeshDataCluster);
    type.Method("TestMesh", &QXPackage::Vorlane::HexaGridProceduralMesh::TestMesh);
}
