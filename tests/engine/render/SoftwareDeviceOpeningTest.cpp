// A frame that opens with a full clear and a large textured floor under a still
// camera comes back the same from frame to frame; the software device then
// copies the floor's pixels from the frame before instead of filling it again.
// Whatever the frames before were, each frame's picture must be the one a fresh
// device draws for it: any change to the floor (a texel, a vertex bit, a clip,
// the clear colour, the triangle count, a texture made anew) is drawn.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SoftwareDevice.h"
#include "engine/testing/Harness.h"

namespace {

using engine::DeviceVertex;

constexpr int kWidth = 97, kHeight = 83;

// What a frame draws; changes to it are made by the cases below.
struct Scene {
    engine::Color clear{0.1f, 0.2f, 0.3f, 1};
    int columns = 18, rows = 16;  // the floor's quads: 576 triangles
    std::vector<uint8_t> texels;
    float firstU = 0.0f;
    uint8_t firstRed = 255;
    bool floorClip = false;
    bool depthFirst = false;  // a depth-tested triangle before the floor
};

std::vector<uint8_t> Texels(int seed) {
    std::vector<uint8_t> t(16 * 16 * 4);
    for (size_t i = 0; i < t.size(); ++i) t[i] = uint8_t((i * 29 + size_t(seed) * 71) % 256);
    for (size_t i = 3; i < t.size(); i += 16) t[i] = 128;  // some half-transparent texels
    return t;
}

class Frames {
public:
    explicit Frames(int threads) : _device(kWidth, kHeight) { _device.SetThreads(threads); }

    std::vector<uint8_t> Draw(const Scene& s) {
        if (!_texture || s.texels != _texels) {
            _texture.reset();  // the new texture may well take the old one's address
            _texture = _device.CreateTexture(16, 16, s.texels.data());
            _texels = s.texels;
        }
        _device.SetClip(std::nullopt);
        _device.Clear(engine::Color::Black());
        _device.Clear(s.clear);
        _device.ClearDepth();
        if (s.depthFirst) Depth(40, 0.1f);
        if (s.floorClip) _device.SetClip(engine::DeviceRect{3, 4, 80, 70});
        std::vector<DeviceVertex> v;
        std::vector<int> idx;
        // Cells of an 18 x 16 grid over the surface; fewer rows leave the bottom uncovered.
        const float w = float(kWidth) / 18.0f, h = float(kHeight) / 16.0f;
        for (int j = 0; j < s.rows; ++j)
            for (int i = 0; i < s.columns; ++i) {
                const float x = float(i) * w + 0.3f, y = float(j) * h + 0.2f;
                const float corners[4][2] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
                const int base = int(v.size());
                for (int k = 0; k < 4; ++k) {
                    DeviceVertex d;
                    d.x = corners[k][0], d.y = corners[k][1];
                    d.u = float(i + (k == 1 || k == 2)) / 18.0f;
                    d.v = float(j + (k >= 2)) / 16.0f;
                    v.push_back(d);
                }
                for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
            }
        v[0].u = s.firstU;
        v[0].r = s.firstRed;
        _device.DrawTriangles(_texture.get(), v.data(), int(v.size()), idx.data(), int(idx.size()));
        _device.SetClip(std::nullopt);
        Depth(20, 0.5f);
        Depth(60, 0.3f);
        std::vector<uint8_t> rgba;
        int wd = 0, ht = 0;
        EXPECT_TRUE(_device.ReadPixels(rgba, wd, ht));
        return rgba;
    }

private:
    // An opaque depth-tested triangle with its corner at (x, 10).
    void Depth(float x, float z) {
        DeviceVertex d[3];
        d[0].x = x, d[0].y = 10;
        d[1].x = x + 30, d[1].y = 50;
        d[2].x = x - 10, d[2].y = 70;
        for (auto& c : d) c.r = uint8_t(x * 3), c.g = 90, c.b = 20;
        const float depths[3] = {z, z, z};
        const int idx[3] = {0, 1, 2};
        _device.DrawTrianglesDepth(nullptr, d, depths, 3, idx, 3);
    }
    engine::SoftwareDevice _device;
    std::shared_ptr<engine::DeviceTexture> _texture;
    std::vector<uint8_t> _texels;
};

std::vector<uint8_t> Fresh(const Scene& s) {
    Frames once(1);
    return once.Draw(s);
}

struct Change {
    const char* name;
    std::function<void(Scene&)> apply;
};

TEST(SoftwareDeviceOpening, EveryFrameMatchesAFreshDrawingWhenTheFloorStaysOrChanges) {
    engine::testing::Harness h;
    const Scene base{.texels = Texels(1)};
    const auto basePicture = Fresh(base);
    const Change changes[] = {
        {"nothing", [](Scene&) {}},
        {"texels of a texture made anew", [](Scene& s) { s.texels[4 * 17] ^= 0x40; }},
        {"one texture coordinate", [](Scene& s) { s.firstU = 0.5f; }},
        {"one corner's colour", [](Scene& s) { s.firstRed = 7; }},
        {"the clear colour",
         [](Scene& s) {
             s.clear = {0.4f, 0.2f, 0.3f, 1};
         }},
        {"a clip on the floor", [](Scene& s) { s.floorClip = true; }},
        {"fewer triangles", [](Scene& s) { s.rows = 15; }},
        {"a depth-tested triangle before the floor", [](Scene& s) { s.depthFirst = true; }},
    };
    for (int threads : {1, 3}) {
        for (const Change& change : changes) {
            SCOPED_TRACE(std::string(change.name) + ", " + std::to_string(threads) + " threads");
            Scene changed = base;
            change.apply(changed);
            const auto changedPicture = Fresh(changed);
            if (std::string(change.name) != "nothing") {
                EXPECT_FALSE(changedPicture == basePicture);
            }
            Frames frames(threads);
            // The floor is filled, then filled and kept, then copied.
            for (int i = 0; i < 3; ++i) EXPECT_TRUE(frames.Draw(base) == basePicture) << "frame " << i;
            EXPECT_TRUE(frames.Draw(changed) == changedPicture);
            EXPECT_TRUE(frames.Draw(changed) == changedPicture);
            EXPECT_TRUE(frames.Draw(changed) == changedPicture);
            EXPECT_TRUE(frames.Draw(base) == basePicture);
        }
    }
}

}  // namespace
