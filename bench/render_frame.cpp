// One frame at 1280x720 on the software backend: about 3000 lit low-poly
// triangles (a field of hexagonal prisms seen from above at an angle) and a
// canvas of panels, icons and labels.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// A hexagonal prism: 6 side quads, top and bottom fans = 24 triangles.
std::shared_ptr<engine::Mesh> Prism() {
    // The vertex order is what the index sums below rely on: 0 to 5 are the bottom ring, 6 to 11
    // the top ring, 12 the bottom centre and 13 the top centre. Corner i of the top ring is
    // therefore i + 6.
    auto m = std::make_shared<engine::Mesh>();
    for (int ring = 0; ring < 2; ++ring)
        for (int i = 0; i < 6; ++i) {
            float a = float(i) * 3.14159265f / 3;
            m->vertices.push_back({std::cos(a), ring == 0 ? 0.0f : 0.3f, std::sin(a)});
        }
    m->vertices.push_back({0, 0, 0});
    m->vertices.push_back({0, 0.3f, 0});
    for (int i = 0; i < 6; ++i) {
        // The last side wraps to the first corner: i = 5 gives j = 0 and the side triangles 5, 11,
        // 6 and 5, 6, 0.
        int j = (i + 1) % 6;
        m->triangles.insert(m->triangles.end(), {i, i + 6, j + 6, i, j + 6, j});
        // The top fan runs from j to i and the bottom one from i to j, so that the cross product
        // of each triangle's edges points out of the prism, as on the sides.
        m->triangles.insert(m->triangles.end(), {13, j + 6, i + 6});
        m->triangles.insert(m->triangles.end(), {12, i, j});
    }
    // One colour per vertex, so this must follow the last push_back.
    m->colors.assign(m->vertices.size(), engine::Color{0.3f, 0.6f, 0.9f, 1});
    return m;
}

engine::RectTransform* Panel(engine::Transform* parent, float x, float y, float w, float h) {
    auto* o = engine::SceneObject::Create("panel", parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    // With both anchors on one point, sizeDelta is the whole size and x, y the offset from the
    // parent's (0, 0) corner.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    return rt;
}

void BM_RenderFrame(benchmark::State& state) {
    engine::testing::Harness h;
    engine::SoftwareDevice device(1280, 720);
    engine::Renderer::SetDevice(&device);
    auto* cam = engine::SceneObject::Create("cam")->AddComponent<engine::Camera>();
    // 14 up and 14 back, pitched down by 45 degrees, the view centres on the origin, around which
    // the field is laid.
    cam->transform()->setPosition({0, 14, -14});
    cam->transform()->setEulerAngles({45, 0, 0});
    cam->clearFlags = engine::CameraClear::SolidColor;
    auto* sun = engine::SceneObject::Create("sun");
    sun->setTag("MainLight");
    sun->AddComponent<engine::Light>();
    sun->transform()->setEulerAngles({50, 30, 0});
    auto mesh = Prism();
    auto mat = std::make_shared<engine::Material>();
    mat->shader = "Lit";
    int count = 0;
    // Ten full rows give 120 prisms and the cap leaves 5 for the last: 125 * 24 = 3000 triangles.
    // Odd rows shift by half a column, 0.9 units.
    for (int row = 0; row < 11; ++row)
        for (int col = 0; col < 12 && count < 125; ++col, ++count) {
            auto* r = engine::SceneObject::Create("cell")->AddComponent<engine::MeshRenderer>();
            r->mesh = mesh;
            r->materials = {mat};
            r->transform()->setPosition(
                {(float(col) - 6 + (row % 2) * 0.5f) * 1.8f, 0, (float(row) - 5) * 1.6f});
        }
    auto* root = engine::SceneObject::Create("Canvas");
    root->AddComponent<engine::Canvas>()->referenceResolution = {1280, 720};
    root->AddComponent<engine::RectTransform>();
    for (int i = 0; i < 12; ++i) {
        // Six panels to a row: i = 7 lands at x = 220, y = 110.
        auto* p = Panel(root->transform(), 20 + float(i % 6) * 200, 20 + float(i / 6) * 90, 180, 70);
        p->sceneObject()->AddComponent<engine::Image>()->color = {0.1f, 0.1f, 0.2f, 0.8f};
        auto* label = Panel(p->transform(), 10, 10, 160, 50)->sceneObject()->AddComponent<engine::Text>();
        label->fontSize = 24;
        label->text = "Fleet " + std::to_string(i) + " <color=#FFCC00>+12</color>";
    }
    // One step before the timed loop keeps first-frame work out of the figure.
    h.Step();
    for (auto _ : state) {
        engine::Runtime::Get().Frame(1.0f / 60);
        benchmark::ClobberMemory();
    }
    state.counters["triangles"] = double(engine::Renderer::trianglesLastFrame());
    // The device is a local, so the renderer has to let go of it before it is destroyed.
    engine::Renderer::SetDevice(nullptr);
}

BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
