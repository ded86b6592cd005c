// The software device queues its clears with its triangles. A colour clear
// replaces the pixels of its clip rectangle in the order it was asked for, and a
// clear that a later one paints over is dropped. It resets only the part of its
// depth buffer that depth-tested triangles have reached since it was last
// cleared: a clear must still reset every such pixel inside its clip rectangle,
// and a clip that covers only part of what was drawn must leave the rest of the
// drawn depths in place.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "engine/render/SoftwareDevice.h"
#include "engine/testing/Harness.h"

namespace {

using engine::DeviceRect;
using engine::DeviceVertex;

constexpr int W = 40, H = 20;

void DepthQuad(engine::SoftwareDevice& device, float x0, float y0, float x1, float y1, uint8_t r, uint8_t g,
               float z) {
    DeviceVertex v[4];
    const float xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
    for (int k = 0; k < 4; ++k) {
        v[k].x = xs[k];
        v[k].y = ys[k];
        v[k].r = r, v[k].g = g, v[k].b = 0, v[k].a = 255;
    }
    const float depths[4] = {z, z, z, z};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    device.DrawTrianglesDepth(nullptr, v, depths, 4, idx, 6);
}

void FlatQuad(engine::SoftwareDevice& device, float x0, float x1, uint8_t r, uint8_t g, uint8_t b) {
    DeviceVertex v[4];
    const float xs[4] = {x0, x1, x1, x0}, ys[4] = {0, 0, float(H), float(H)};
    for (int k = 0; k < 4; ++k) {
        v[k].x = xs[k];
        v[k].y = ys[k];
        v[k].r = r, v[k].g = g, v[k].b = b, v[k].a = 255;
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    device.DrawTriangles(nullptr, v, 4, idx, 6);
}

std::array<uint8_t, 4> PixelAt(engine::SoftwareDevice& device, int x) {
    std::vector<uint8_t> rgba;
    int w = 0, hgt = 0;
    if (!device.ReadPixels(rgba, w, hgt) || w != W) return {};
    const uint8_t* p = &rgba[(size_t(H / 2) * size_t(W) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Steps of a small scene: a clear (with a clip, or of everything) or an opaque quad over x 0..40.
struct Step {
    enum { Clear, Quad } what;
    std::optional<DeviceRect> clip;
    engine::Color colour;
};

TEST(SoftwareDeviceClear, ClearsAndTrianglesReachThePixelsInTheOrderTheyCame) {
    const engine::Color black{0, 0, 0, 1}, white{1, 1, 1, 1}, red{1, 0, 0, 1}, halfBlue{0, 0, 1, 0.5f};
    const DeviceRect left{0, 0, 20, H};
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::array<uint8_t, 4> atLeft, atRight;  // RGBA at x 5 and x 35
    };
    const std::vector<Case> cases = {
        {"everything, then the left half",
         {{Step::Clear, {}, black}, {Step::Clear, left, white}},
         {255, 255, 255, 255},
         {0, 0, 0, 255}},
        {"the left half, then everything",
         {{Step::Clear, left, white}, {Step::Clear, {}, black}},
         {0, 0, 0, 255},
         {0, 0, 0, 255}},
        {"a quad, then the left half",
         {{Step::Clear, {}, black}, {Step::Quad, {}, red}, {Step::Clear, left, white}},
         {255, 255, 255, 255},
         {255, 0, 0, 255}},
        {"the left half, then a quad",
         {{Step::Clear, {}, black}, {Step::Clear, left, white}, {Step::Quad, {}, red}},
         {255, 0, 0, 255},
         {255, 0, 0, 255}},
        {"a colour with alpha replaces, not blends",
         {{Step::Clear, {}, white}, {Step::Clear, left, halfBlue}},
         {0, 0, 255, 128},
         {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        engine::SoftwareDevice device(W, H);
        for (const Step& s : c.steps) {
            device.SetClip(s.clip);
            if (s.what == Step::Clear)
                device.Clear(s.colour);
            else
                FlatQuad(device, 0, float(W), uint8_t(s.colour.r * 255), uint8_t(s.colour.g * 255),
                         uint8_t(s.colour.b * 255));
        }
        device.SetClip(std::nullopt);
        EXPECT_EQ(PixelAt(device, 5), c.atLeft);
        EXPECT_EQ(PixelAt(device, 35), c.atRight);
    }
}

struct Case {
    const char* name;
    std::vector<std::optional<DeviceRect>> clears;  // depth clears between the near and the far quad
    std::array<bool, 4> farShows;                   // at x = 5, 15, 25, 35 on the middle row
};

TEST(SoftwareDeviceDepth, AClearResetsTheDrawnDepthsInsideItsClipAndKeepsTheRest) {
    const std::vector<Case> cases = {
        {"no clear", {}, {false, false, false, false}},
        {"whole surface", {std::nullopt}, {true, true, true, true}},
        {"left half", {DeviceRect{0, 0, 20, H}}, {true, true, false, false}},
        {"left then right half",
         {DeviceRect{0, 0, 20, H}, DeviceRect{20, 0, 20, H}},
         {true, true, true, true}},
        {"a clip beside what was drawn", {DeviceRect{0, 0, 10, H}}, {true, false, false, false}},
        {"twice over the middle",
         {DeviceRect{10, 0, 10, H}, DeviceRect{10, 0, 10, H}},
         {false, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        engine::SoftwareDevice device(W, H);
        device.SetThreads(1);
        device.Clear(engine::Color::Black());
        device.SetClip(std::nullopt);
        device.ClearDepth();
        // Near red over x 10..40; nothing depth-tested has been drawn over x 0..10.
        DepthQuad(device, 10, 0, 40, H, 255, 0, 0.2f);
        for (const auto& clip : c.clears) {
            device.SetClip(clip);
            device.ClearDepth();
        }
        device.SetClip(std::nullopt);
        // Far green over everything: it shows where the near depths were cleared or never drawn.
        DepthQuad(device, 0, 0, 40, H, 0, 255, 0.8f);
        std::vector<uint8_t> rgba;
        int w = 0, hgt = 0;
        ASSERT_TRUE(device.ReadPixels(rgba, w, hgt));
        ASSERT_EQ(w, W);
        for (int i = 0; i < 4; ++i) {
            const int x = 5 + 10 * i;
            const uint8_t* p = &rgba[(size_t(H / 2) * size_t(W) + size_t(x)) * 4];
            if (x < 10)
                EXPECT_EQ(p[1], 255) << "x " << x;  // never drawn near: the far quad always shows
            else if (c.farShows[size_t(i)])
                EXPECT_EQ(p[1], 255) << "x " << x;
            else
                EXPECT_EQ(p[0], 255) << "x " << x;
        }
    }
}

}  // namespace
