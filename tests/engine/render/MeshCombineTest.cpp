// Merging meshes: each entry moved by its own matrix, sub-meshes merged into
// one or kept apart, mirrored entries turned round, channels some entries
// lack filled in, and the uid that no copy shares.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <memory>

#include "engine/render/Mesh.h"

namespace {

using engine::CombineInstance;
using engine::Mesh;

// One triangle in the x-y plane, winding 0 1 2.
std::shared_ptr<Mesh> Triangle() {
    auto m = std::make_shared<Mesh>();
    // Vertex 1 lies on the y axis and vertex 2 on the x axis, so a shift, scale or mirror can be
    // read off a single vertex.
    m->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    m->normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    m->triangles = {0, 1, 2};
    return m;
}

// Two triangles as two sub-meshes.
std::shared_ptr<Mesh> TwoParts() {
    auto m = std::make_shared<Mesh>();
    m->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {3, 0, 0}};
    // The lists index the whole vertex array, so the second part starts at 3, not 0.
    m->SetSubMeshes({{0, 1, 2}, {3, 4, 5}});
    return m;
}

TEST(MeshCombine, EachEntryIsMovedByItsOwnMatrix) {
    auto a = Triangle(), b = Triangle();
    glm::mat4 shifted = glm::translate(glm::mat4(1), glm::vec3(10, 0, 0));
    glm::mat4 scaled = glm::scale(glm::mat4(1), glm::vec3(2));
    // An entry is a mesh, a sub-mesh index and a matrix; -1 takes all of the mesh's sub-meshes.
    auto m = Mesh::Combine({{a, -1, shifted}, {b, -1, scaled}});
    ASSERT_EQ(m->vertices.size(), 6u);
    EXPECT_EQ(m->vertices[2], glm::vec3(11, 0, 0));
    // Vertex 4 is vertex 1 of the second entry (3 + 1): (0, 1, 0) doubled.
    EXPECT_EQ(m->vertices[4], glm::vec3(0, 2, 0));
    // Indices of the second entry follow the first entry's vertices.
    EXPECT_EQ(m->triangles, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    // With no second argument the sub-meshes are merged, as with true below.
    EXPECT_EQ(m->subMeshCount(), 1);
    // A scaled normal stays of unit length.
    EXPECT_NEAR(glm::length(m->normals[4]), 1.0f, 1e-6f);
}

TEST(MeshCombine, SubMeshesAreMergedOrKeptApartInEntryOrder) {
    auto parts = TwoParts(), tri = Triangle();
    auto merged = Mesh::Combine({{parts, -1, glm::mat4(1)}, {tri, -1, glm::mat4(1)}}, true);
    EXPECT_EQ(merged->subMeshCount(), 1);
    // Six indices from the two parts and three from the triangle.
    EXPECT_EQ(merged->triangles.size(), 9u);

    auto apart = Mesh::Combine({{parts, -1, glm::mat4(1)}, {tri, -1, glm::mat4(1)}}, false);
    ASSERT_EQ(apart->subMeshCount(), 3);
    // The range is a half-open pair of offsets into triangles, here 3 to 6.
    auto [lo, hi] = apart->SubMeshRange(1);
    EXPECT_EQ(std::vector<int32_t>(apart->triangles.begin() + long(lo), apart->triangles.begin() + long(hi)),
              (std::vector<int32_t>{3, 4, 5}));
    EXPECT_EQ(apart->SubMeshRange(2), (std::pair<size_t, size_t>{6, 9}));
    // Only 0 to 2 exist; an index past the end gives an empty range.
    EXPECT_EQ(apart->SubMeshRange(3), (std::pair<size_t, size_t>{0, 0}));

    // One chosen sub-mesh of an entry.
    auto second = Mesh::Combine({{parts, 1, glm::mat4(1)}});
    // The indices are not renumbered from 0 when only the second part is chosen.
    EXPECT_EQ(second->triangles, (std::vector<int32_t>{3, 4, 5}));
}

TEST(MeshCombine, AMirroringMatrixTurnsTheFacesRound) {
    // A negative scale on one axis reverses the winding, so the last two indices of each triangle
    // are swapped to keep its facing: 0 1 2 becomes 0 2 1.
    auto m = Mesh::Combine({{Triangle(), -1, glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1))}});
    EXPECT_EQ(m->triangles, (std::vector<int32_t>{0, 2, 1}));
    EXPECT_EQ(m->vertices[2], glm::vec3(-1, 0, 0));
}

TEST(MeshCombine, ChannelsThatSomeEntriesLackAreFilledIn) {
    auto coloured = Triangle();
    coloured->colors = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}};
    coloured->uv3 = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    auto plain = Triangle();
    plain->normals.clear();
    auto m =
        Mesh::Combine({{coloured, -1, glm::mat4(1)}, {plain, -1, glm::mat4(1)}, {nullptr, -1, glm::mat4(1)}});
    // Three vertices from each real mesh; the null entry is skipped and adds none. Index 3 below
    // is the first vertex of the plain one.
    ASSERT_EQ(m->colors.size(), 6u);
    EXPECT_EQ(m->colors[3], engine::Color::White());
    ASSERT_EQ(m->uv3.size(), 6u);
    EXPECT_EQ(m->uv3[3], glm::vec3(0));
    // No entry has this channel, so it stays empty instead of being filled with zeros.
    EXPECT_TRUE(m->uv.empty());
    ASSERT_EQ(m->normals.size(), 6u);
    EXPECT_EQ(m->normals[3], glm::vec3(0));
}

TEST(MeshCombine, OutOfRangeIndicesAreDropped) {
    auto bad = Triangle();
    // Vertex 7 does not exist, so the second triangle goes as a whole, including its valid indices
    // 0 and 1.
    bad->triangles = {0, 1, 2, 0, 1, 7};
    EXPECT_EQ(Mesh::Combine({{bad, -1, glm::mat4(1)}})->triangles.size(), 3u);
}

TEST(MeshCombine, EveryMeshAndEveryCopyHasItsOwnUid) {
    Mesh a;
    Mesh b = a;
    Mesh c;
    // Assignment onto an existing mesh must not carry the uid over either, just as copy
    // construction above must not.
    c = a;
    EXPECT_NE(a.uid(), b.uid());
    EXPECT_NE(a.uid(), c.uid());
    EXPECT_NE(b.uid(), c.uid());
}

}  // namespace
