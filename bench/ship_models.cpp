// Ship model costs: merging a model of 40 part meshes (each design is merged
// once, when its first unit appears; target under 1 ms) and the smoothed
// normals of a 20,000-vertex merged mesh (worked out on the outline's worker;
// target under 5 ms).
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/units/CombineMesh.h"
#include "game/units/Outline.h"

namespace {

// A closed box of 24 vertices (three per corner), 12 triangles.
std::shared_ptr<engine::Mesh> BoxMesh(float size) {
    auto m = std::make_shared<engine::Mesh>();
    const glm::vec3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const auto& n : normals) {
        glm::vec3 v = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        glm::vec3 u = glm::cross(n, v);
        auto base = int32_t(m->vertices.size());
        for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1)}) {
            m->vertices.push_back((n + u * c.x + v * c.y) * size);
            m->normals.push_back(n);
            m->colors.push_back(engine::Color::White());
        }
        for (int k : {0, 1, 2, 0, 2, 3}) m->triangles.push_back(base + k);
    }
    return m;
}

void BM_Merge40PartShipModel(benchmark::State& state) {
    engine::Runtime::Reset();
    auto* model = engine::SceneObject::Create("model");
    model->AddComponent<engine::MeshRenderer>();
    auto* merge = model->AddComponent<QXPackage::Vorlane::CombineMesh>();
    merge->_combineOnStart = false;
    for (int i = 0; i < 40; ++i) {
        auto* part = engine::SceneObject::Create("part", model->transform());
        part->transform()->setLocalPosition({float(i % 8) * 0.1f, 0, float(i / 8) * 0.1f});
        part->AddComponent<engine::MeshRenderer>()->mesh = BoxMesh(0.04f);
    }
    for (auto _ : state) {
        merge->Combine("");  // no cache: a full merge every time
        benchmark::DoNotOptimize(model->GetComponent<engine::MeshRenderer>()->mesh);
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_Merge40PartShipModel)->Unit(benchmark::kMicrosecond);

void BM_SmoothNormals20kVertices(benchmark::State& state) {
    std::vector<engine::CombineInstance> entries;
    auto box = BoxMesh(0.05f);
    for (int i = 0; i < 834; ++i)  // 834 boxes of 24 vertices: 20,016 vertices
        entries.push_back(
            {box, -1, glm::translate(glm::mat4(1), glm::vec3(float(i % 30), 0, float(i / 30)) * 0.07f)});
    auto merged = engine::Mesh::Combine(entries);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            QXPackage::Vorlane::Outline::SmoothNormals(merged->vertices, merged->normals));
}
BENCHMARK(BM_SmoothNormals20kVertices)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
