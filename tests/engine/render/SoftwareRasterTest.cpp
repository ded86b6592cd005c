// The headless backend's triangle filler on a small buffer: shared edges are
// covered once (no seam where two blended triangles meet), both windings
// fill, the clip rectangle holds, texels are sampled nearest and tinted by the
// vertex colour, and broken triangles draw nothing.
#include "engine/render/SoftwareRaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr int W = 16, H = 16;

// Pixels are 0xAARRGGBB words, row by row from the top left, and start opaque black, so a pixel
// nothing was drawn on reads 0xFF000000.
struct Buffer {
    std::vector<uint32_t> px = std::vector<uint32_t>(W * H, 0xFF000000u);
    // The target points into px without owning it: the Buffer must outlive the draw and px must
    // not be resized meanwhile.
    RasterTarget Target(DeviceRect clip = {0, 0, W, H}) { return {px.data(), W, W, H, clip}; }
    uint32_t At(int x, int y) const { return px[size_t(y * W + x)]; }
};

DeviceVertex V(float x, float y, uint8_t r, uint8_t g, uint8_t b, uint8_t a, float u = 0, float v = 0) {
    DeviceVertex d;
    d.x = x, d.y = y, d.r = r, d.g = g, d.b = b, d.a = a, d.u = u, d.v = v;
    return d;
}

// A quad over the whole buffer as two triangles sharing the diagonal.
std::vector<DeviceVertex> Quad(uint8_t a, float x0 = 0, float y0 = 0, float x1 = W, float y1 = H) {
    return {V(x0, y0, 255, 255, 255, a, 0, 0), V(x1, y0, 255, 255, 255, a, 1, 0),
            V(x1, y1, 255, 255, 255, a, 1, 1), V(x0, y1, 255, 255, 255, a, 0, 1)};
}

// The diagonal from (0,0) to (16,16) runs exactly through the centres of pixels (i,i), such as
// (0.5,0.5), so these show whether the edge rule gives each centre to just one triangle.
TEST(SoftwareRaster, TwoBlendedTrianglesMeetWithoutASeamOrAGap) {
    for (int winding = 0; winding < 2; ++winding) {
        Buffer b;
        auto q = Quad(128);
        // Swapping the last two indices of each triangle reverses its winding but keeps 0-2 as the
        // shared diagonal.
        const int cw[] = {0, 1, 2, 0, 2, 3}, ccw[] = {0, 2, 1, 0, 3, 2};
        SoftwareRaster::Draw(b.Target(), nullptr, q.data(), 4, winding ? ccw : cw, 6);
        // This reference pixel itself lies on the diagonal, so a fault there makes the pixels off
        // it differ.
        uint32_t first = b.At(0, 0);
        EXPECT_NE(first, 0xFF000000u) << "drawn, whichever the winding";
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(b.At(x, y), first) << x << "," << y << " winding " << winding;
        // 255 * 128 / 255 over black gives 128; a second blend would bring it to about 191, and a
        // gap would leave 0.
        EXPECT_EQ((first >> 16) & 0xFF, 128u) << "white at half alpha over black, blended once";
    }
}

TEST(SoftwareRaster, TheClipRectangleBoundsTheFill) {
    Buffer b;
    auto q = Quad(255);
    const int idx[] = {0, 1, 2, 0, 2, 3};
    // The rectangle is x, y, width, height with exclusive ends: columns 4 to 9 and rows 5 to 7, 6
    // * 3 = 18 pixels.
    SoftwareRaster::Draw(b.Target({4, 5, 6, 3}), nullptr, q.data(), 4, idx, 6);
    int drawn = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            bool inside = x >= 4 && x < 10 && y >= 5 && y < 8;
            // Comparing the two truths fails both ways: for an inside pixel that isn't white and
            // for an outside one that is.
            EXPECT_EQ(b.At(x, y) == 0xFFFFFFFFu, inside) << x << "," << y;
            drawn += inside;
        }
    EXPECT_EQ(drawn, 18);
}

TEST(SoftwareRaster, TexelsAreSampledNearestAndTintedByTheVertexColour) {
    // 2x2 texture: red, green / blue, half-transparent white.
    const uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    // The bytes are in R, G, B, A order, while the expected values below are ARGB words.
    RasterTexture tex{rgba, 2, 2};
    const int idx[] = {0, 1, 2, 0, 2, 3};
    struct Case {
        uint8_t tint;
        int x, y;
        uint32_t want;
    } cases[] = {
        {255, 3, 3, 0xFFFF0000u},  {255, 12, 3, 0xFF00FF00u},
        {255, 3, 12, 0xFF0000FFu}, {255, 12, 12, 0xFF808080u},  // half white over black
        {128, 3, 3, 0xFF800000u},                               // tinted by a half-grey vertex colour
    };
    // Pixel 3 samples at 3.5 / 16 * 2 = 0.44, texel 0, and pixel 12 at 12.5 / 16 * 2 = 1.56, texel
    // 1.
    for (const Case& c : cases) {
        // A new buffer for each case, since the half-transparent texel blends with what lies
        // beneath.
        Buffer b;
        auto q = Quad(255);
        for (auto& v : q) v.r = v.g = v.b = c.tint;
        SoftwareRaster::Draw(b.Target(), &tex, q.data(), 4, idx, 6);
        EXPECT_EQ(b.At(c.x, c.y), c.want) << "tint " << int(c.tint) << " at " << c.x << "," << c.y;
    }
}

TEST(SoftwareRaster, BrokenTrianglesDrawNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<DeviceVertex> v;
        std::vector<int> idx;
    } cases[] = {
        {"no area",
         {V(1, 1, 255, 255, 255, 255), V(8, 8, 255, 255, 255, 255), V(15, 15, 255, 255, 255, 255)},
         {0, 1, 2}},
        {"not a number",
         {V(nan, 1, 255, 255, 255, 255), V(8, 1, 255, 255, 255, 255), V(8, 8, 255, 255, 255, 255)},
         {0, 1, 2}},
        {"index out of range", {V(0, 0, 255, 255, 255, 255), V(16, 0, 255, 255, 255, 255)}, {0, 1, 7}},
        {"outside the target",
         {V(-40, -40, 255, 255, 255, 255), V(-20, -40, 255, 255, 255, 255), V(-20, -20, 255, 255, 255, 255)},
         {0, 1, 2}},
    };
    for (auto& c : cases) {
        Buffer b;
        // The vertex count goes along so that index 7 of a two-vertex array can be refused before
        // it is read.
        SoftwareRaster::Draw(b.Target(), nullptr, c.v.data(), int(c.v.size()), c.idx.data(),
                             int(c.idx.size()));
        for (uint32_t p : b.px) ASSERT_EQ(p, 0xFF000000u) << c.what;
    }
}

}  // namespace
}  // namespace engine
