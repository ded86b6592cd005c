// A mesh that stays the same from frame to frame is not projected again: its
// triangles are kept and reused. Meshes are written in place (a floor's tiles,
// a model's colours), so the frames must come out as if nothing were kept: each
// frame of a world changed step by step is compared with a world built in that
// state and drawn once, with one thread and with several projecting at once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/testing/Harness.h"

namespace {

constexpr int kWidth = 120, kHeight = 80;
constexpr int kFrames = 14;

// A grid of coloured quads, as a floor is made.
std::shared_ptr<engine::Mesh> Grid(int n, float size) {
    auto m = std::make_shared<engine::Mesh>();
    const float step = size / float(n), start = -size / 2;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const float x = start + step * float(i), y = start + step * float(j);
            const int b = int(m->vertices.size());
            m->vertices.insert(m->vertices.end(),
                               {{x, y, 0}, {x, y + step, 0}, {x + step, y + step, 0}, {x + step, y, 0}});
            const engine::Color c{float(i) / float(n), float(j) / float(n), 0.5f, 1};
            m->colors.insert(m->colors.end(), {c, c, c, c});
            m->triangles.insert(m->triangles.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
    return m;
}

class World {
public:
    explicit World(int threads) : _device(kWidth, kHeight) {
        engine::RenderSettings::Reset();
        engine::RenderSettings::ambientLight = {0.3f, 0.3f, 0.3f, 1};
        _device.SetThreads(threads);
        engine::Renderer::SetDevice(&_device);
        auto* camera = engine::SceneObject::Create("cam")->AddComponent<engine::Camera>();
        camera->sceneObject()->setTag("MainCamera");
        camera->transform()->setPosition({0, 0, -10});
        camera->clearFlags = engine::CameraClear::SolidColor;
        _floor = Make("floor", {0, 0, 2}, Grid(8, 9), "VertexColor", {1, 1, 1, 1});
        _quad = Make("quad", {-1, 1, 0}, Grid(1, 2), "Unlit", {0.9f, 0.2f, 0.1f, 1});
        _lit = Make("lit", {1.5f, -1, 0}, Grid(2, 2), "Lit", {0.2f, 0.8f, 0.4f, 1});
        _lit->transform()->setEulerAngles({0, 30, 0});
    }
    ~World() {
        engine::Renderer::SetDevice(nullptr);
        engine::RenderSettings::Reset();
    }

    // The world as frame f finds it: each change made in place, as the game makes them.
    void Change(int f) {
        switch (f) {
            case 3:
                _floor->mesh->colors[0] = {1, 1, 1, 1};
                _floor->mesh->colors[1] = {1, 1, 1, 1};
                break;
            case 6:
                _quad->transform()->setPosition({-1.5f, 1, 0});
                break;
            case 8:
                _quad->sharedMaterial()->color = {0.1f, 0.3f, 0.9f, 1};
                break;
            case 10:
                engine::RenderSettings::ambientLight = {0.7f, 0.6f, 0.5f, 1};
                break;
            case 12:
                _floor->mesh->vertices[5].y += 0.7f;
                break;
            default:
                break;
        }
    }

    std::vector<uint8_t> Draw() {
        _h.Step();
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(_device.ReadPixels(rgba, w, h));
        return rgba;
    }

private:
    engine::MeshRenderer* Make(const char* name, glm::vec3 at, std::shared_ptr<engine::Mesh> mesh,
                               const char* shader, engine::Color colour) {
        auto* r = engine::SceneObject::Create(name)->AddComponent<engine::MeshRenderer>();
        r->transform()->setPosition(at);
        r->mesh = std::move(mesh);
        r->mesh->RecalculateNormals();
        auto mat = std::make_shared<engine::Material>();
        mat->shader = shader;
        mat->color = colour;
        mat->SetFloat("_Cull", 0);
        r->materials = {mat};
        return r;
    }
    engine::testing::Harness _h;
    engine::SoftwareDevice _device;
    engine::MeshRenderer *_floor = nullptr, *_quad = nullptr, *_lit = nullptr;
};

TEST(KeptProjection, EveryFrameIsDrawnAsIfNothingWereKept) {
    std::vector<std::vector<uint8_t>> fresh;
    for (int f = 0; f < kFrames; ++f) {
        World w(1);
        for (int k = 0; k <= f; ++k) w.Change(k);
        fresh.push_back(w.Draw());
    }
    for (int f : {3, 6, 8, 10, 12}) EXPECT_FALSE(fresh[size_t(f)] == fresh[size_t(f - 1)]) << "frame " << f;
    for (int threads : {1, 4}) {
        World w(threads);
        for (int f = 0; f < kFrames; ++f) {
            w.Change(f);
            EXPECT_TRUE(w.Draw() == fresh[size_t(f)]) << "frame " << f << ", " << threads << " threads";
        }
    }
}

}  // namespace
