/*
 * Fills in mesh normals, keeps the index list cut into sub-meshes and merges several meshes into
 * one. SetSubMeshes writes triangles and subMeshStarts together, and SubMeshRange turns a stored
 * start back into a clamped range. Combine reads its sources through SubMeshRange, collects new
 * index lists and hands them to SetSubMeshes at the end. An empty subMeshStarts means one sub-mesh
 * throughout.
 */
#include "engine/render/Mesh.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REFLECT(Mesh) {}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), glm::vec3(0));
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        auto a = size_t(triangles[i]), b = size_t(triangles[i + 1]), c = size_t(triangles[i + 2]);
        // A negative index turns into a huge size_t above, so this one test drops it along with
        // those past the end.
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Left unnormalised: its length is twice the triangle's area, so larger faces weigh more
        // in the shared normals.
        glm::vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // Vertices that no valid triangle uses keep a zero normal, since normalising it would divide
    // by zero.
    for (auto& n : normals)
        if (glm::length(n) > 0) n = glm::normalize(n);
}

std::pair<size_t, size_t> Mesh::SubMeshRange(int index) const {
    const size_t n = triangles.size();
    if (subMeshStarts.empty())
        return index == 0 ? std::pair<size_t, size_t>{0, n} : std::pair<size_t, size_t>{0, 0};
    if (index < 0 || index >= int(subMeshStarts.size())) return {0, 0};
    // With starts {0, 6} and 12 indices, sub-mesh 0 gives {0, 6} and sub-mesh 1 gives {6, 12}.
    size_t first = std::min(n, size_t(std::max(0, subMeshStarts[size_t(index)])));
    size_t last = index + 1 < int(subMeshStarts.size())
                      ? std::min(n, size_t(std::max(0, subMeshStarts[size_t(index) + 1])))
                      : n;
    // Starts that run backwards give an empty range, never one whose end lies before its
    // beginning.
    return {first, std::max(first, last)};
}

void Mesh::SetSubMeshes(const std::vector<std::vector<int32_t>>& lists) {
    triangles.clear();
    subMeshStarts.clear();
    for (const auto& list : lists) {
        subMeshStarts.push_back(int32_t(triangles.size()));
        triangles.insert(triangles.end(), list.begin(), list.end());
    }
    // A single list goes back to the empty form that stands for one sub-mesh.
    if (subMeshStarts.size() == 1) subMeshStarts.clear();
}

void Mesh::SetUVs(int channel, std::vector<glm::vec3> values) {
    if (channel == 3) uv3 = std::move(values);
}

std::shared_ptr<Mesh> Mesh::Combine(const std::vector<CombineInstance>& entries, bool mergeSubMeshes) {
    auto out = std::make_shared<Mesh>();
    out->setName("Combined Mesh");
    bool anyNormals = false, anyColors = false, anyUv = false, anyUv3 = false;
    size_t vertexTotal = 0;
    for (const auto& e : entries) {
        if (!e.mesh) continue;
        const size_t n = e.mesh->vertices.size();
        vertexTotal += n;
        // A channel counts only when it has one value per vertex; n > 0 stops a mesh without
        // vertices from switching it on.
        anyNormals |= e.mesh->normals.size() == n && n > 0;
        anyColors |= e.mesh->colors.size() == n && n > 0;
        anyUv |= e.mesh->uv.size() == n && n > 0;
        anyUv3 |= e.mesh->uv3.size() == n && n > 0;
    }
    out->vertices.reserve(vertexTotal);
    if (anyNormals) out->normals.reserve(vertexTotal);
    std::vector<std::vector<int32_t>> lists;
    if (mergeSubMeshes) lists.emplace_back();
    for (const auto& e : entries) {
        if (!e.mesh) continue;
        const Mesh& m = *e.mesh;
        const size_t n = m.vertices.size();
        // Indices are shifted by the vertices already merged: after a mesh of 4, the next one's
        // index 2 becomes 6.
        const auto base = int32_t(out->vertices.size());
        // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(e.transform));
        const bool mirrored = glm::determinant(glm::mat3(e.transform)) < 0;
        for (size_t i = 0; i < n; ++i) {
            out->vertices.push_back(glm::vec3(e.transform * glm::vec4(m.vertices[i], 1)));
            if (anyNormals) {
                glm::vec3 nrm = m.normals.size() == n ? normalMatrix * m.normals[i] : glm::vec3(0);
                float len = glm::length(nrm);
                out->normals.push_back(len > 0 ? nrm / len : glm::vec3(0));
            }
            if (anyColors) out->colors.push_back(m.colors.size() == n ? m.colors[i] : Color::White());
            if (anyUv) out->uv.push_back(m.uv.size() == n ? m.uv[i] : glm::vec2(0));
            if (anyUv3) out->uv3.push_back(m.uv3.size() == n ? normalMatrix * m.uv3[i] : glm::vec3(0));
        }
        const int first = e.subMeshIndex < 0 ? 0 : e.subMeshIndex;
        const int last = e.subMeshIndex < 0 ? m.subMeshCount() : e.subMeshIndex + 1;
        for (int s = first; s < last; ++s) {
            // Added even when the range turns out empty, so later sub-meshes keep their place.
            if (!mergeSubMeshes) lists.emplace_back();
            auto& list = lists.back();
            auto [lo, hi] = m.SubMeshRange(s);
            for (size_t t = lo; t + 2 < hi; t += 3) {
                int32_t a = m.triangles[t], b = m.triangles[t + 1], c = m.triangles[t + 2];
                if (a < 0 || b < 0 || c < 0 || size_t(a) >= n || size_t(b) >= n || size_t(c) >= n) continue;
                if (mirrored) std::swap(b, c);
                list.push_back(base + a);
                list.push_back(base + b);
                list.push_back(base + c);
            }
        }
    }
    out->SetSubMeshes(lists);
    return out;
}

}  // namespace engine
