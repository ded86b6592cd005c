// A headless world drawn on a small software device: one camera ten units
// back looking along +Z, solid grey background, and helpers for flat quads
// and pixel reads.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/testing/Harness.h"

namespace testing_render {

using Px = std::array<int, 3>;

// A square centred on the local origin in the x-y plane: size 2 gives corners at -1 and 1. The two
// triangles share the diagonal 0-2 and wind the same way.
inline std::shared_ptr<engine::Mesh> QuadMesh(float size) {
    auto m = std::make_shared<engine::Mesh>();
    float s = size / 2;
    m->vertices = {{-s, -s, 0}, {-s, s, 0}, {s, s, 0}, {s, -s, 0}};
    m->triangles = {0, 1, 2, 0, 2, 3};
    return m;
}

// Installs its own device as the renderer's global one for the length of a test. A test adds
// objects, steps the harness to draw a frame, then reads pixels back.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int W = 160, H = 90;
    RenderFixture() : device(W, H) {
        engine::RenderSettings::Reset();
        engine::Renderer::SetDevice(&device);
        camera = engine::SceneObject::Create("cam")->AddComponent<engine::Camera>();
        camera->sceneObject()->setTag("MainCamera");
        camera->transform()->setPosition({0, 0, -10});
        camera->clearFlags = engine::CameraClear::SolidColor;
        camera->backgroundColor = {0.5f, 0.5f, 0.5f, 1};
    }
    ~RenderFixture() override {
        // The renderer holds a plain pointer to the device member, so it must be cleared before
        // the members are destroyed.
        engine::Renderer::SetDevice(nullptr);
        engine::RenderSettings::Reset();
    }

    // Each quad gets its own mesh and material, so a test can change one without touching the
    // others.
    engine::MeshRenderer* MakeQuad(const std::string& name, glm::vec3 pos, float size, engine::Color c,
                                   const std::string& shader = "Unlit") {
        auto* r = engine::SceneObject::Create(name)->AddComponent<engine::MeshRenderer>();
        r->transform()->setPosition(pos);
        r->mesh = QuadMesh(size);
        auto mat = std::make_shared<engine::Material>();
        mat->shader = shader;
        mat->color = c;
        r->materials = {mat};
        return r;
    }

    // Device pixel (origin top left).
    Px Pixel(int x, int y) {
        std::vector<uint8_t> px;
        int w = 0, h2 = 0;
        EXPECT_TRUE(device.ReadPixels(px, w, h2));
        // Four bytes per pixel, rows from the top: (80, 45) at width 160 starts at byte 29120.
        // Callers must keep x below W and y below H, and flip y for screen points, which count
        // from the bottom.
        size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    static Px Rgb(int r, int g, int b) { return {r, g, b}; }
    // The camera's 0.5 grey as a byte, 127.5 rounded up; change it together with backgroundColor.
    static Px Background() { return {128, 128, 128}; }

    engine::testing::Harness h;
    engine::SoftwareDevice device;
    engine::Camera* camera = nullptr;
};

}  // namespace testing_render
