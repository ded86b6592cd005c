// A frame that opens with a whole clear is compared with the frame before; the
// software device then fills only the tiles that something changed reaches. Each
// frame must come out as a fresh device draws it: still frames, units that bob
// by a fraction of a pixel among static planets and under a blended haze, units
// that come and go, a texture made anew, a new clear colour, a render target
// drawn in the middle of the frame, and a draw that the device leaves to SDL.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/SoftwareDevice.h"
#include "engine/testing/Harness.h"

namespace {

using engine::DeviceVertex;

constexpr int kWidth = 160, kHeight = 96;

// What one frame draws; the cases below change it from frame to frame.
struct Frame {
    engine::Color clear{0.1f, 0.1f, 0.2f, 1};
    float bobA = 0, bobB = 0;  // the two units' offsets, in pixels
    bool third = false;        // a third unit
    int floorTexture = 0;      // a new number makes the floor's texture anew (same texels)
    bool target = false;       // a render target drawn between the planets and the units
    bool sdlDraw = false;      // a triangle with a texture the device has no copy of
};

DeviceVertex V(float x, float y, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255, float u = 0, float v = 0) {
    DeviceVertex d;
    d.x = x, d.y = y, d.r = r, d.g = g, d.b = b, d.a = a, d.u = u, d.v = v;
    return d;
}

class Painter {
public:
    explicit Painter(int threads) : _device(kWidth, kHeight) {
        _device.SetThreads(threads);
        for (size_t i = 0; i < _texels.size(); ++i) _texels[i] = uint8_t(i * 53 % 256);
        _target = _device.CreateTarget(16, 16);
    }
    engine::SoftwareDevice& device() { return _device; }

    std::vector<uint8_t> Draw(const Frame& f) {
        if (!_floor || f.floorTexture != _floorNumber) {
            _floor.reset();  // the new texture may take the old one's address
            _floor = _device.CreateTexture(8, 8, _texels.data());
            _floorNumber = f.floorTexture;
        }
        auto& d = _device;
        d.SetClip(std::nullopt);
        d.Clear(engine::Color::Black());
        d.Clear(f.clear);
        d.ClearDepth();
        // The floor: textured cells without the depth test.
        std::vector<DeviceVertex> v;
        std::vector<int> idx;
        // Cells that the device's tiles cut anywhere.
        const float cw = float(kWidth) / 11, ch = float(kHeight) / 7;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 11; ++x) {
                const float x0 = float(x) * cw, y0 = float(y) * ch;
                Quad(v, idx,
                     {V(x0, y0, 255, 255, 255, 255, 0, 0), V(x0 + cw, y0, 255, 255, 255, 255, 1, 0),
                      V(x0 + cw, y0 + ch, 255, 255, 255, 255, 1, 1),
                      V(x0, y0 + ch, 255, 255, 255, 255, 0, 1)});
            }
        d.DrawTriangles(_floor.get(), v.data(), int(v.size()), idx.data(), int(idx.size()));
        // Planets and units, depth-tested, nearest first as the scene sorts them.
        std::vector<float> z;
        v.clear(), idx.clear();
        Fan(v, z, idx, 40, 40, 18, 0.5f, {30, 120, 200});       // a planet
        Unit(v, z, idx, 52 + f.bobA, 30, 0.3f, {220, 40, 40});  // beside it, in front
        Fan(v, z, idx, 110, 50, 14, 0.6f, {60, 180, 60});
        Unit(v, z, idx, 100, 42 + f.bobB, 0.7f, {230, 200, 30});  // half behind the planet
        if (f.third) Unit(v, z, idx, 20, 80, 0.2f, {200, 90, 220});
        if (f.target) {
            // Drawn by SDL into the target while the screen's triangles wait.
            d.DrawTrianglesDepth(nullptr, v.data(), z.data(), int(v.size()), idx.data(), int(idx.size()));
            v.clear(), z.clear(), idx.clear();
            d.SetTarget(_target.get());
            d.Clear(engine::Color::White());
            d.SetTarget(nullptr);
        }
        d.DrawTrianglesDepth(nullptr, v.data(), z.data(), int(v.size()), idx.data(), int(idx.size()));
        // A blended haze over the first unit and the planet, then a second camera
        // clearing the depth again, and its flat box over the second unit.
        v.clear(), idx.clear();
        Quad(v, idx,
             {V(30, 20, 255, 255, 255, 90), V(70, 20, 255, 255, 255, 90), V(70, 45, 255, 255, 255, 90),
              V(30, 45, 255, 255, 255, 90)});
        d.DrawTriangles(nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
        d.ClearDepth();
        v.clear(), idx.clear();
        Quad(v, idx,
             {V(96, 40, 0, 0, 0, 128), V(120, 40, 0, 0, 0, 128), V(120, 48, 0, 0, 0, 128),
              V(96, 48, 0, 0, 0, 128)});
        d.DrawTriangles(nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
        if (f.sdlDraw) {
            // The target has no copy of its pixels on the device: SDL draws this one on the surface.
            v.clear(), idx.clear();
            Quad(v, idx,
                 {V(130, 70, 255, 255, 255), V(150, 70, 255, 255, 255), V(150, 90, 255, 255, 255),
                  V(130, 90, 255, 255, 255)});
            d.DrawTriangles(_target.get(), v.data(), int(v.size()), idx.data(), int(idx.size()));
        }
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(d.ReadPixels(rgba, w, h));
        return rgba;
    }

private:
    static void Quad(std::vector<DeviceVertex>& v, std::vector<int>& idx, const DeviceVertex (&c)[4]) {
        const int b = int(v.size());
        v.insert(v.end(), c, c + 4);
        idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    // A shaded disc of small triangles, as a planet far off is drawn.
    static void Fan(std::vector<DeviceVertex>& v, std::vector<float>& z, std::vector<int>& idx, float cx,
                    float cy, float r, float depth, const uint8_t (&c)[3]) {
        const int centre = int(v.size());
        v.push_back(V(cx, cy, c[0], c[1], c[2]));
        z.push_back(depth - 0.05f);
        for (int k = 0; k <= 24; ++k) {
            const float a = float(k) * 6.2831853f / 24;
            v.push_back(V(cx + r * std::cos(a), cy + r * std::sin(a), uint8_t(c[0] / 2), uint8_t(c[1] / 2),
                          uint8_t(c[2] / 2)));
            z.push_back(depth);
            if (k > 0) idx.insert(idx.end(), {centre, int(v.size()) - 2, int(v.size()) - 1});
        }
    }
    static void Unit(std::vector<DeviceVertex>& v, std::vector<float>& z, std::vector<int>& idx, float x,
                     float y, float depth, const uint8_t (&c)[3]) {
        Fan(v, z, idx, x, y, 5, depth, c);
    }
    engine::SoftwareDevice _device;
    std::vector<uint8_t> _texels = std::vector<uint8_t>(8 * 8 * 4);
    std::shared_ptr<engine::DeviceTexture> _floor, _target;
    int _floorNumber = -1;
};

struct Step {
    const char* what;
    Frame frame;
    bool partial;  // only a part of the surface is filled again
};

TEST(SoftwareDeviceKept, EveryFrameMatchesAFreshDrawingWhateverWasKept) {
    engine::testing::Harness h;
    Frame still;
    auto with = [&](auto change) {
        Frame f = still;
        change(f);
        return f;
    };
    const Step steps[] = {
        {"first", still, false},
        {"the same again", still, true},
        {"the first unit bobs a quarter pixel", with([](Frame& f) { f.bobA = 0.25f; }), true},
        {"both units bob", with([](Frame& f) { f.bobA = 0.5f, f.bobB = -0.75f; }), true},
        {"a unit comes", with([](Frame& f) { f.bobA = 0.5f, f.third = true; }), true},
        {"and goes", with([](Frame& f) { f.bobA = 0.5f; }), true},
        {"a render target drawn in the middle", with([](Frame& f) { f.bobA = 0.5f, f.target = true; }), true},
        {"the floor's texture made anew", with([](Frame& f) { f.floorTexture = 1; }), false},
        {"filled whole once after that", with([](Frame& f) { f.floorTexture = 1; }), false},
        {"then compared again", with([](Frame& f) { f.floorTexture = 1, f.bobB = 0.5f; }), true},
        {"a new clear colour", with([](Frame& f) {
             f.floorTexture = 1, f.clear = {0.3f, 0, 0, 1};
         }),
         false},
        {"a draw left to SDL", with([](Frame& f) { f.floorTexture = 1, f.sdlDraw = true; }), false},
        {"after it", with([](Frame& f) { f.floorTexture = 1, f.bobA = 1.5f; }), false},
        {"and the frame after", with([](Frame& f) { f.floorTexture = 1, f.bobA = 1.75f; }), true},
        {"compared again", with([](Frame& f) { f.floorTexture = 1, f.bobA = 2.0f; }), true},
    };
    for (int threads : {1, 4}) {
        Painter kept(threads);
        for (const Step& s : steps) {
            Painter fresh(1);
            fresh.Draw(Frame{});  // a different frame first, as the kept device had
            const auto expected = fresh.Draw(s.frame);
            EXPECT_TRUE(kept.Draw(s.frame) == expected) << s.what << ", " << threads << " threads";
            const size_t all = size_t(kWidth) * size_t(kHeight);
            if (s.partial)
                EXPECT_LT(kept.device().filledPixels(), all / 2) << s.what;
            else
                EXPECT_EQ(kept.device().filledPixels(), all) << s.what;
        }
    }
}

}  // namespace
