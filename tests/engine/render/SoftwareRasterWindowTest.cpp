// A part of a picture can be drawn again: the filler, asked to write only a
// window of rows and columns, must leave every pixel of the window as a whole
// fill leaves it (colour and depth, bit for bit) and touch nothing outside it.
// A seeded heap of triangles of every kind (small and flat, shaded, textured
// with plain and tinted texels, blended, depth-tested, clipped, far off the
// buffer) is drawn whole and then through windows that cut them anywhere.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "engine/render/SoftwareRaster.h"

namespace engine {
namespace {

constexpr int W = 97, H = 61;

struct Heap {
    std::vector<DeviceVertex> vertices;
    std::vector<float> depths;
    std::vector<uint8_t> texels;
    std::vector<uint32_t> argb;
    DeviceRect clips[2] = {{0, 0, W, H}, {9, 5, 70, 44}};

    Heap() {
        std::mt19937 random(11);
        auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
        auto byte = [&] { return uint8_t(random() % 256); };
        texels.resize(8 * 8 * 4);
        for (auto& t : texels) t = byte();
        SoftwareRaster::Pack(texels.data(), 8, 8, argb);
        for (int t = 0; t < 400; ++t) {
            const float size = t % 9 == 0 ? real(40, 140) : real(1, 9);
            const float cx = real(-20, W + 20), cy = real(-20, H + 20);
            const bool flat = t % 3 == 0, white = t % 5 == 0;
            DeviceVertex first;
            for (int k = 0; k < 3; ++k) {
                DeviceVertex d;
                d.x = cx + real(-size, size), d.y = cy + real(-size, size);
                d.r = byte(), d.g = byte(), d.b = byte(), d.a = t % 4 == 1 ? byte() : 255;
                d.u = real(-0.3f, 1.3f), d.v = real(-0.3f, 1.3f);
                if (k == 0) first = d;
                if (flat || white) d.r = first.r, d.g = first.g, d.b = first.b, d.a = first.a;
                if (white) d.r = d.g = d.b = d.a = 255;
                vertices.push_back(d);
                depths.push_back(real(0, 1));
            }
        }
    }

    // Every triangle, in order, into the window (the whole buffer when none is given).
    void Draw(std::vector<uint32_t>& pixels, std::vector<float>& depth, const DeviceRect* window) const {
        for (size_t t = 0; t * 3 < vertices.size(); ++t) {
            RasterTarget target{pixels.data(), W, W, H, clips[t % 7 == 3 ? 1 : 0]};
            target.depth = depth.data();
            if (window) {
                target.rowBegin = window->y, target.rowEnd = window->y + window->height;
                target.colBegin = window->x, target.colEnd = window->x + window->width;
            }
            RasterTexture tex{texels.data(), 8, 8, argb.data()};
            const int idx[3] = {int(t * 3), int(t * 3 + 1), int(t * 3 + 2)};
            SoftwareRaster::Draw(target, t % 2 ? &tex : nullptr, vertices.data(), int(vertices.size()), idx,
                                 3, t % 3 == 1 ? depths.data() : nullptr);
        }
    }
};

TEST(SoftwareRasterWindow, AWindowComesOutAsTheWholeFillAndNothingOutsideIsTouched) {
    const Heap heap;
    std::vector<uint32_t> whole(W * H, 0xFF102030u);
    std::vector<float> wholeDepth(W * H, std::numeric_limits<float>::infinity());
    heap.Draw(whole, wholeDepth, nullptr);

    const DeviceRect windows[] = {
        {0, 0, W, H},      // all of it
        {0, 0, 1, 1},      // one pixel in the corner
        {13, 0, 1, H},     // one column
        {0, 29, W, 1},     // one row
        {31, 17, 16, 16},  // a tile
        {50, 40, 47, 21},  // to the far corner
        {5, 3, 7, 50},     // across the clip's edge
    };
    for (const DeviceRect& w : windows) {
        std::vector<uint32_t> part(W * H, 0xFF102030u);
        std::vector<float> partDepth(W * H, std::numeric_limits<float>::infinity());
        heap.Draw(part, partDepth, &w);
        int wrong = 0, touched = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const size_t i = size_t(y * W + x);
                const bool inside = x >= w.x && x < w.x + w.width && y >= w.y && y < w.y + w.height;
                const bool sameDepth = std::memcmp(&partDepth[i], &wholeDepth[i], sizeof(float)) == 0;
                if (inside)
                    wrong += part[i] != whole[i] || !sameDepth;
                else
                    touched +=
                        part[i] != 0xFF102030u || partDepth[i] != std::numeric_limits<float>::infinity();
            }
        EXPECT_EQ(wrong, 0) << "window " << w.x << "," << w.y << " " << w.width << "x" << w.height;
        EXPECT_EQ(touched, 0) << "window " << w.x << "," << w.y << " " << w.width << "x" << w.height;
    }
}

}  // namespace
}  // namespace engine
