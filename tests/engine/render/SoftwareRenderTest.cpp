// Pixels drawn by the software backend where they show a fault: painter's
// order, disabled renderers, culling, cameras' viewports and clear modes,
// render textures, sprites and lines.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Color;
using testing_render::RenderFixture;

TEST_F(RenderFixture, NearerQuadCoversFartherOneWhateverTheOrderOfCreation) {
    // The red quad is created first but is nearer; painter's order must still show it.
    MakeQuad("red", {0, 0, 0}, 2, Color{1, 0, 0, 1});
    MakeQuad("blue", {0, 0, 2}, 4, Color{0, 0, 1, 1});
    h.Step();
    EXPECT_EQ(Pixel(W / 2, H / 2), Rgb(255, 0, 0));
    // Outside the small red quad, the bigger blue one shows.
    auto edge = camera->WorldToScreenPoint({1.5f, 0, 2});
    EXPECT_EQ(Pixel(int(edge.x), H - 1 - int(edge.y)), Rgb(0, 0, 255));
}

TEST_F(RenderFixture, ABackgroundQueueMaterialGoesUnderEverythingElse) {
    // A floor that is nearer than an object standing on it must not cover it.
    auto* floor = MakeQuad("floor", {0, 0, 0}, 4, Color{0, 1, 0, 1});
    floor->sharedMaterial()->renderQueue = 1000;
    MakeQuad("ship", {0, 0, 2}, 2, Color{1, 0, 0, 1});
    h.Step();
    EXPECT_EQ(Pixel(W / 2, H / 2), Rgb(255, 0, 0));
    auto edge = camera->WorldToScreenPoint({1.5f, 0, 0});
    EXPECT_EQ(Pixel(int(edge.x), H - 1 - int(edge.y)), Rgb(0, 255, 0));
}

TEST_F(RenderFixture, DisabledRendererAndInactiveObjectDrawNothing) {
    auto* red = MakeQuad("red", {0, 0, 0}, 2, Color{1, 0, 0, 1});
    auto* green = MakeQuad("green", {0, 0, 1}, 2, Color{0, 1, 0, 1});
    red->setEnabled(false);
    green->sceneObject()->SetActive(false);
    h.Step();
    EXPECT_EQ(Pixel(W / 2, H / 2), Background());
}

TEST_F(RenderFixture, BackFacesAreCulledUnlessTheMaterialSaysOtherwise) {
    auto* quad = MakeQuad("red", {0, 0, 0}, 2, Color{1, 0, 0, 1});
    quad->transform()->setEulerAngles({0, 180, 0});
    h.Step();
    EXPECT_EQ(Pixel(W / 2, H / 2), Background());
    quad->material()->SetFloat("_Cull", 0);
    h.Step();
    EXPECT_EQ(Pixel(W / 2, H / 2), Rgb(255, 0, 0));
}

TEST_F(RenderFixture, QuadCrossingTheNearPlaneIsClippedNotLost) {
    // A floor reaching from behind the camera to far ahead.
    auto* floor = MakeQuad("floor", {0, -1, 0}, 40, Color{0, 1, 0, 1});
    floor->transform()->setEulerAngles({90, 0, 0});
    floor->material()->SetFloat("_Cull", 0);
    h.Step();
    EXPECT_EQ(Pixel(W / 2, H - 2), Rgb(0, 255, 0));
    EXPECT_EQ(Pixel(W / 2, 2), Background());
}

TEST_F(RenderFixture, LitQuadTakesAmbientAndTheMainLight) {
    auto* quad = MakeQuad("lit", {0, 0, 0}, 2, Color{1, 1, 1, 1}, "Lit");
    engine::RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
    h.Step();
    EXPECT_EQ(Pixel(W / 2, H / 2), Rgb(51, 51, 51));  // no light yet: ambient only
    auto* sun = engine::SceneObject::Create("sun");
    sun->setTag("MainLight");
    sun->AddComponent<engine::Light>()->intensity = 0.5f;
    sun->transform()->setEulerAngles({0, 0, 0});  // shining along +Z, onto the quad's front
    h.Step();
    EXPECT_EQ(Pixel(W / 2, H / 2), Rgb(179, 179, 179));
    (void)quad;
}

TEST_F(RenderFixture, ViewportOnlyClearsAndDrawsItsPart) {
    camera->viewport = {0, 0, 0.5f, 1};
    camera->backgroundColor = {0, 0, 1, 1};
    MakeQuad("red", {0, 0, 0}, 0.5f, Color{1, 0, 0, 1});
    h.Step();
    EXPECT_EQ(Pixel(W / 4, H / 2), Rgb(255, 0, 0));
    EXPECT_EQ(Pixel(3, 3), Rgb(0, 0, 255));
    EXPECT_EQ(Pixel(W - 3, 3), Rgb(0, 0, 0));
}

TEST_F(RenderFixture, CameraDrawsIntoItsRenderTexture) {
    auto target = std::make_shared<engine::RenderTexture>(32, 16);
    auto* second = engine::SceneObject::Create("capture")->AddComponent<engine::Camera>();
    second->transform()->setPosition({0, 0, -10});
    second->clearFlags = engine::CameraClear::SolidColor;
    second->backgroundColor = {0, 1, 0, 1};
    second->targetTexture = target;
    h.Step();
    ASSERT_TRUE(target->ReadPixels());
    ASSERT_EQ(target->pixels.size(), size_t(32 * 16 * 4));
    EXPECT_EQ(target->pixels[1], 255);  // green
    EXPECT_EQ(target->pixels[0], 0);
    // The screen still shows the main camera's background.
    EXPECT_EQ(Pixel(W / 2, H / 2), Background());
}

TEST_F(RenderFixture, SpriteLineAndParticlesDraw) {
    auto tex = std::make_shared<engine::Texture>();
    tex->width = tex->height = 2;
    tex->pixels.assign(16, 255);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->texture = tex;
    sprite->pixelsPerUnit = 1;
    auto* sr = engine::SceneObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
    sr->sprite = sprite;
    sr->color = {1, 1, 0, 1};
    h.Step();
    EXPECT_EQ(Pixel(W / 2, H / 2), Rgb(255, 255, 0));
    sr->setEnabled(false);

    auto* line = engine::SceneObject::Create("line")->AddComponent<engine::LineRenderer>();
    line->SetPositions({{-3, 0, 0}, {3, 0, 0}});
    line->startWidth = line->endWidth = 0.5f;
    line->startColor = line->endColor = {0, 1, 1, 1};
    h.Step();
    EXPECT_EQ(Pixel(W / 2, H / 2), Rgb(0, 255, 255));
    EXPECT_EQ(Pixel(W / 2, 5), Background());
    line->setEnabled(false);

    auto* ps = engine::SceneObject::Create("sparks")->AddComponent<engine::ParticleSystem>();
    ps->emissionRate = 0;
    ps->startSpeed = 0;
    ps->startSize = 1;
    ps->startColor = {1, 0, 1, 1};
    ps->Emit(1);
    h.Step();
    EXPECT_EQ(Pixel(W / 2, H / 2), Rgb(255, 0, 255));
}

}  // namespace

#include <SDL_image.h>

#include "engine/render/Screenshot.h"

namespace {

TEST_F(RenderFixture, ScreenshotWritesTheLastFrameAsPng) {
    MakeQuad("red", {0, 0, 0}, 2, engine::Color{1, 0, 0, 1});
    h.Step();
    std::string path = (h.dir() / "shot.png").string();
    ASSERT_TRUE(engine::Screenshot::SavePng(device, path));
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_TRUE(back);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(back);
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba->w, W);
    EXPECT_EQ(rgba->h, H);
    auto* px = static_cast<uint8_t*>(rgba->pixels) + (H / 2) * rgba->pitch + (W / 2) * 4;
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
    auto* corner = static_cast<uint8_t*>(rgba->pixels);
    EXPECT_EQ(corner[0], 128);
    SDL_FreeSurface(rgba);
    EXPECT_FALSE(engine::Screenshot::SavePng(device, (h.dir() / "missing" / "shot.png").string()));
    EXPECT_TRUE(h.log.Contains("could not write the screenshot"));
}

}  // namespace

namespace {

TEST_F(RenderFixture, OpaqueTrianglesAreDepthTestedAndTransparentOnesPaintedOverThem) {
    // Two opaque quads cut through each other along the vertical centre line: the
    // red one faces the camera, the green one is turned 45 degrees, so its right
    // half stands in front of the red one and its left half behind it. A painter's
    // order by the triangles' mean depths gets the upper right wrong (the green
    // triangle there lies farther on average); the depth test gets every pixel right.
    MakeQuad("red", {0, 0, 0}, 4, Color{1, 0, 0, 1});
    auto* green = MakeQuad("green", {0, 0, 0}, 4, Color{0, 1, 0, 1});
    green->transform()->setEulerAngles({0, 45, 0});
    // A half-transparent blue square behind both: transparent triangles come after the
    // opaque ones in the painter's order, blended over whatever is there.
    auto* glass = MakeQuad("glass", {-1.2f, -1.2f, 3}, 1, Color{0, 0, 1, 0.5f});
    glass->sharedMaterial()->renderQueue = 3000;
    h.Step();
    auto at = [&](glm::vec3 world) {
        auto p = camera->WorldToScreenPoint(world);
        return Pixel(int(p.x), H - 1 - int(p.y));
    };
    struct Case {
        glm::vec3 point;
        testing_render::Px colour;
        const char* what;
    } cases[] = {
        {{0.6f, 1.5f, 0}, Rgb(0, 255, 0), "upper right: green in front (painter's order shows red)"},
        {{0.6f, -1.5f, 0}, Rgb(0, 255, 0), "lower right: green in front"},
        {{-0.6f, 1.5f, 0}, Rgb(255, 0, 0), "upper left: green behind"},
        {{-0.4f, -0.4f, 0}, Rgb(255, 0, 0), "lower left, beside the glass"},
        {{-1.2f, -1.2f, 0}, Rgb(127, 0, 128), "the glass blended over red"},
        {{1.9f, 0, 0}, Rgb(255, 0, 0), "right edge: red past the turned quad"},
        {{0, 3, 0}, Background(), "above both"},
    };
    for (const auto& c : cases) EXPECT_EQ(at(c.point), c.colour) << c.what;
}

}  // namespace
