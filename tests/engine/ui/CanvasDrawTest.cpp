// Canvas pixels on the software backend where they show a fault: canvas group
// alpha, masks, filled and sliced images, the grayscale material, labels, and
// the canvas drawn over the world.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Px = std::array<int, 4>;

class CanvasDrawTest : public testing_ui::UiFixture {
protected:
    // The renderer holds only a pointer to the device, which belongs to this fixture.
    CanvasDrawTest() : device(W, H) { engine::Renderer::SetDevice(&device); }
    // The destructor body runs before the members are destroyed, so the renderer lets go of the
    // device while it still exists.
    ~CanvasDrawTest() override { engine::Renderer::SetDevice(nullptr); }

    // Screen pixel with the origin at the bottom left, as UI rectangles are given.
    Px At(int x, int y) {
        std::vector<uint8_t> px;
        int w = 0, hh = 0;
        EXPECT_TRUE(device.ReadPixels(px, w, hh));
        // The rows read back start at the top of the screen, so y is flipped: y = 0 is the last
        // row, H - 1. Each pixel takes four bytes, red first.
        size_t i = (size_t(H - 1 - y) * size_t(w) + size_t(x)) * 4;
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }
    // Makes a sprite of one plain colour, with four bytes for each pixel of its w by hgt texture.
    static std::shared_ptr<engine::Sprite> Sprite(int w, int hgt, std::array<uint8_t, 4> rgba) {
        auto tex = std::make_shared<engine::Texture>();
        tex->width = w;
        tex->height = hgt;
        for (int i = 0; i < w * hgt; ++i) tex->pixels.insert(tex->pixels.end(), rgba.begin(), rgba.end());
        auto s = std::make_shared<engine::Sprite>();
        s->texture = tex;
        return s;
    }
    engine::SoftwareDevice device;
};

TEST_F(CanvasDrawTest, CanvasGroupAlphaMultipliesDownTheTree) {
    // The panel's own colour is fully transparent, so what shows at the test point comes from the
    // child. The alpha of that colour does not pass to children; the alpha of the group does.
    auto* panel = Box("panel", 0, 0, 200, 200, engine::Color{1, 1, 1, 0});
    panel->sceneObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    Box("red", 0, 0, 100, 100, engine::Color{1, 0, 0, 1}, panel->transform());
    h.Step();
    Px p = At(50, 50);
    EXPECT_NEAR(p[0], 128, 2);  // half red over black
    EXPECT_EQ(p[1], 0);
    // The group is changed after it has been drawn once, so the new alpha has to reach the child
    // in the next frame.
    panel->sceneObject()->GetComponent<engine::CanvasGroup>()->alpha = 0;
    h.Step();
    EXPECT_EQ(At(50, 50)[0], 0);
}

TEST_F(CanvasDrawTest, MaskClipsChildrenToItsRectangle) {
    auto* view = Box("view", 100, 100, 50, 50, engine::Color{0, 0, 1, 1});
    // The mask's own blue image is hidden, but its rectangle still clips.
    view->sceneObject()->AddComponent<engine::Mask>()->showMaskGraphic = false;
    // The child is placed relative to the view, so unclipped it would cover 100 to 300 on both
    // axes. The point at (250, 250) is therefore black only because of the mask, which ends at
    // 150.
    Box("content", 0, 0, 200, 200, engine::Color{0, 1, 0, 1}, view->transform());
    h.Step();
    EXPECT_EQ(At(120, 120), (Px{0, 255, 0, 255}));
    EXPECT_EQ(At(250, 250), (Px{0, 0, 0, 255}));
    EXPECT_EQ(At(90, 120), (Px{0, 0, 0, 255}));
}

TEST_F(CanvasDrawTest, FilledImagesShowTheirShare) {
    struct Case {
        engine::FillMethod method;
        int origin;
        // For each method and origin, one point that must be covered at half fill and one that
        // must stay empty. Swapping the origin of the horizontal fill swaps the two points.
        std::array<int, 2> filled, empty;
    } cases[] = {
        {engine::FillMethod::Horizontal, 0, {10, 50}, {90, 50}},
        {engine::FillMethod::Horizontal, 1, {90, 50}, {10, 50}},
        {engine::FillMethod::Vertical, 0, {50, 10}, {50, 90}},
        {engine::FillMethod::Radial360, 2, {75, 75}, {25, 75}},  // from the top, clockwise: the right half
    };
    auto* img = Box("fill", 0, 0, 100, 100, engine::Color{1, 1, 0, 1});
    img->type = engine::ImageType::Filled;
    img->fillAmount = 0.5f;
    for (auto& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        h.Step();
        // Yellow has full red and the background is black, so the red channel alone tells filled
        // from empty.
        EXPECT_EQ(At(c.filled[0], c.filled[1])[0], 255) << int(c.method) << " " << c.origin;
        EXPECT_EQ(At(c.empty[0], c.empty[1])[0], 0) << int(c.method) << " " << c.origin;
    }
}

TEST_F(CanvasDrawTest, SlicedImageKeepsItsBorderAtAnySize) {
    // A 4x4 sprite: a one-pixel red frame around a green middle.
    auto s = Sprite(4, 4, {0, 255, 0, 255});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if (x == 0 || y == 0 || x == 3 || y == 3) {
                // Only red and green change, so the frame pixels keep the blue of 0 and the full
                // alpha of the plain sprite.
                auto* p = &s->texture->pixels[size_t(y * 4 + x) * 4];
                p[0] = 255;
                p[1] = 0;
            }
    // One pixel on every side is kept at its own size, which matches the painted frame.
    s->border = {1, 1, 1, 1};
    auto* img = Box("sliced", 0, 0, 100, 100);
    img->sprite = s;
    img->type = engine::ImageType::Sliced;
    h.Step();
    EXPECT_EQ(At(50, 50)[1], 255);  // the middle stretches
    EXPECT_EQ(At(50, 50)[0], 0);
    EXPECT_EQ(At(0, 50)[0], 255);  // the frame stays one pixel wide
    // If the whole sprite were stretched, one of its four columns would cover 25 screen pixels and
    // this point would still be red.
    EXPECT_EQ(At(3, 50)[0], 0);
}

TEST_F(CanvasDrawTest, GrayscaleMaterialDrawsInGrey) {
    auto* img = Box("icon", 0, 0, 100, 100);
    img->sprite = Sprite(2, 2, {255, 0, 0, 255});
    // The sprite is drawn without a material first, so the grey below must come from the material.
    h.Step();
    EXPECT_EQ(At(50, 50), (Px{255, 0, 0, 255}));
    img->material = std::make_shared<engine::Material>();
    img->material->shader = "UI/Grayscale";
    h.Step();
    Px p = At(50, 50);
    // Pure red weighs 0.299 in the usual brightness formula, and 0.299 * 255 is about 76. The
    // other two channels must be equal to it.
    EXPECT_NEAR(p[0], 76, 2);
    EXPECT_EQ(p[0], p[1]);
    EXPECT_EQ(p[1], p[2]);
}

TEST_F(CanvasDrawTest, LabelDrawsInItsColourAndTagsInTheirs) {
    auto* rt = Rect("label", 0, 0, 400, 100);
    auto* text = rt->sceneObject()->AddComponent<engine::Text>();
    text->fontSize = 60;
    text->alignment = engine::TextAlign::Left;
    text->color = {0, 1, 0, 1};
    // Full blocks give wide areas of solid colour, so one row of pixels through the label is
    // enough to find both colours.
    text->text = "\u2588\u2588<color=#FF0000>\u2588\u2588</color>";  // full blocks
    h.Step();
    int green = 0, red = 0;
    for (int x = 0; x < 400; ++x) {
        Px p = At(x, 50);
        // The limits leave out blended edge pixels and count only those that are clearly one
        // colour.
        if (p[1] > 200 && p[0] < 50) ++green;
        if (p[0] > 200 && p[1] < 50) ++red;
    }
    EXPECT_GT(green, 20);
    EXPECT_GT(red, 20);
    text->setEnabled(false);
    h.Step();
    EXPECT_EQ(At(20, 50), (Px{0, 0, 0, 255}));
}

TEST_F(CanvasDrawTest, CanvasIsDrawnOverTheWorld) {
    auto* cam = engine::SceneObject::Create("cam")->AddComponent<engine::Camera>();
    cam->clearFlags = engine::CameraClear::SolidColor;
    cam->backgroundColor = {0, 0, 1, 1};
    Box("hud", 0, 0, 50, 50, engine::Color{1, 0, 0, 1});
    // The camera clears the screen to blue, and the canvas adds only its own box on top. A canvas
    // that cleared the screen again would lose the blue at (200, 200).
    h.Step();
    EXPECT_EQ(At(25, 25), (Px{255, 0, 0, 255}));
    EXPECT_EQ(At(200, 200), (Px{0, 0, 255, 255}));
}

}  // namespace
