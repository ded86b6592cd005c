// The software device fills its queued triangles in bands of rows on worker
// threads: the picture must not depend on how many there are. A seeded heap of
// triangles of every kind the filler has (flat and shaded, opaque and blended,
// textured, small and screen-wide, depth-tested and not, crossing band edges,
// clipped) is drawn with one to seven threads and compared byte for byte.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/render/SoftwareDevice.h"
#include "engine/testing/Harness.h"

namespace {

using engine::DeviceVertex;

std::vector<uint8_t> Draw(int threads) {
    engine::SoftwareDevice device(317, 241);  // rows that no thread count divides evenly
    device.SetThreads(threads);
    std::vector<uint8_t> texels(8 * 8 * 4);
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = uint8_t(i * 37 % 256);
    auto texture = device.CreateTexture(8, 8, texels.data());
    std::mt19937 random(7);
    auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    auto byte = [&] { return uint8_t(random() % 256); };
    device.Clear(engine::Color{0.2f, 0.3f, 0.4f, 1});
    for (int batch = 0; batch < 60; ++batch) {
        const int kind = batch % 5;
        if (kind == 0) device.ClearDepth();
        if (batch % 7 == 3)
            device.SetClip(engine::DeviceRect{5, 7, 270, 140});
        else
            device.SetClip(std::nullopt);
        std::vector<DeviceVertex> v;
        std::vector<float> z;
        std::vector<int> idx;
        for (int t = 0; t < 40; ++t) {
            float size = t % 4 == 0 ? real(100.0f, 300.0f) : real(1.0f, 12.0f);
            float cx = real(-10, 327), cy = real(-10, 251);
            bool flat = t % 3 == 0;
            DeviceVertex first;
            for (int k = 0; k < 3; ++k) {
                DeviceVertex d;
                d.x = cx + real(-size, size);
                d.y = cy + real(-size, size);
                d.r = byte(), d.g = byte(), d.b = byte();
                d.a = kind == 1 ? byte() : 255;
                d.u = real(-0.2f, 1.2f), d.v = real(-0.2f, 1.2f);
                if (k == 0) first = d;
                if (flat) d.r = first.r, d.g = first.g, d.b = first.b, d.a = first.a;
                v.push_back(d);
                z.push_back(real(0, 1));
                idx.push_back(int(v.size()) - 1);
            }
        }
        const engine::DeviceTexture* tex = kind == 2 || kind == 4 ? texture.get() : nullptr;
        if (kind >= 3)
            device.DrawTrianglesDepth(tex, v.data(), z.data(), int(v.size()), idx.data(), int(idx.size()));
        else
            device.DrawTriangles(tex, v.data(), int(v.size()), idx.data(), int(idx.size()));
    }
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(device.ReadPixels(rgba, w, h));
    return rgba;
}

TEST(SoftwareDeviceThreads, ThePictureIsTheSameWhateverTheNumberOfThreads) {
    engine::testing::Harness h;
    const auto one = Draw(1);
    ASSERT_FALSE(one.empty());
    for (int threads : {2, 3, 4, 7}) EXPECT_TRUE(Draw(threads) == one) << threads << " threads";
}

}  // namespace

// Fills that follow each other closely: a worker still on its way out of one fill
// must not take a band of the next one with the finished fill's job.
TEST(SoftwareDeviceThreads, ManyShortFillsInARowEachDrawTheirOwnTriangle) {
    engine::testing::Harness h;
    engine::SoftwareDevice device(64, 48);
    device.SetThreads(8);
    device.Clear(engine::Color::Black());
    for (int i = 0; i < 3000; ++i) {
        DeviceVertex v[3];
        v[0].x = 0, v[0].y = 0;
        v[1].x = 64, v[1].y = 0;
        v[2].x = 0, v[2].y = 48;
        for (auto& d : v) d.r = uint8_t(i), d.g = 0, d.b = 0;
        const int idx[3] = {0, 1, 2};
        device.DrawTriangles(nullptr, v, 3, idx, 3);
        device.Finish();
    }
    std::vector<uint8_t> rgba;
    int w = 0, hgt = 0;
    ASSERT_TRUE(device.ReadPixels(rgba, w, hgt));
    EXPECT_EQ(rgba[0], uint8_t(2999));
}
