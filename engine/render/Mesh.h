// Triangles with per-vertex positions, normals, colours and texture coordinates
// (UV 0,0 is the bottom left of the texture). Front faces wind clockwise as
// seen from the camera. The index list may be cut into sub-meshes, one per
// material of a renderer; the fourth texture-coordinate set holds 3-vectors
// (the outline's smoothed normals).
#pragma once

#include <glm/glm.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/resources/Asset.h"

namespace engine {

class Mesh;

// One mesh of a merge: which sub-mesh (-1: all of them) and where it goes.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    int subMeshIndex = -1;
    glm::mat4 transform{1};
};

// A number given to every mesh once and never again in this process (copies get
// their own), so that sets of meshes can outlive the meshes they name.
class MeshUid {
public:
    MeshUid() : _value(Next()) {}
    MeshUid(const MeshUid&) : _value(Next()) {}
    MeshUid& operator=(const MeshUid&) { return *this; }
    uint64_t value() const { return _value; }

private:
    static uint64_t Next() {
        static std::atomic<uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    uint64_t _value;
};

class Mesh : public Asset {
public:
    static constexpr std::string_view ClassName = "engine.Mesh";
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<Color> colors;
    std::vector<glm::vec2> uv;
    std::vector<glm::vec3> uv3;  // texture-coordinate set 3; empty or one per vertex
    std::vector<int32_t> triangles;
    // Where each sub-mesh starts in triangles (a multiple of 3); each runs to the
    // next start. Empty: one sub-mesh of all the triangles.
    std::vector<int32_t> subMeshStarts;

    void Clear() {
        vertices.clear();
        normals.clear();
        colors.clear();
        uv.clear();
        uv3.clear();
        triangles.clear();
        subMeshStarts.clear();
    }
    void RecalculateNormals();

    int subMeshCount() const { return subMeshStarts.empty() ? 1 : int(subMeshStarts.size()); }
    // The index range [first, last) of a sub-mesh in triangles; empty when out of range.
    std::pair<size_t, size_t> SubMeshRange(int index) const;
    // Replaces the triangles with one index list per sub-mesh.
    void SetSubMeshes(const std::vector<std::vector<int32_t>>& lists);
    // Texture-coordinate set 3 (the only set of 3-vectors); other channels are ignored.
    void SetUVs(int channel, std::vector<glm::vec3> values);
    uint64_t uid() const { return _uid.value(); }

    // Merges the entries into one new mesh, each entry's vertices and normals moved by
    // its matrix (a mirroring matrix also turns its faces round, so they keep facing
    // out). With mergeSubMeshes the result has one sub-mesh; otherwise one per entry's
    // sub-mesh, in entry order. Channels that some entries lack are filled in (white
    // colours, zero coordinates) when any entry has them. Entries without a mesh are skipped.
    static std::shared_ptr<Mesh> Combine(const std::vector<CombineInstance>& entries,
                                         bool mergeSubMeshes = true);

    template <class V>
    void Fields(V& v) {
        v("vertices", vertices);
        v("normals", normals);
        v("colors", colors);
        v("uv", uv);
        v("uv3", uv3);
        v("triangles", triangles);
        v("subMeshStarts", subMeshStarts);
    }

private:
    MeshUid _uid;
};

}  // namespace engine
