// A cut-out image draws around the mask above it, leaving a hole where the
// mask is, on the software backend; its material is a fresh copy with the
// "not equal" stencil test each time, and the image's own stays untouched.
#include "framework/ui/CutoutMaskUI.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiStencil.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using Px = std::array<int, 4>;
using QXPackage::CutoutMaskUI;

class CutoutMaskTest : public testing_ui::UiFixture {
protected:
    CutoutMaskTest() : device(W, H) { engine::Renderer::SetDevice(&device); }
    ~CutoutMaskTest() override { engine::Renderer::SetDevice(nullptr); }

    Px At(int x, int y) {
        std::vector<uint8_t> px;
        int w = 0, hh = 0;
        EXPECT_TRUE(device.ReadPixels(px, w, hh));
        size_t i = (size_t(H - 1 - y) * size_t(w) + size_t(x)) * 4;
        return {px[i], px[i + 1], px[i + 2], px[i + 3]};
    }
    // A hole of 100x50 at (150, 100): the mask, drawn or not, and a dim cut-out over the screen.
    CutoutMaskUI* Overlay(bool showMask) {
        auto* hole = Box("hole", 150, 100, 100, 50, engine::Color{0, 0, 1, 1});
        hole->sceneObject()->AddComponent<engine::Mask>()->showMaskGraphic = showMask;
        auto* rt = Rect("dim", -150, -100, W, H, hole->transform());
        auto* dim = rt->sceneObject()->AddComponent<CutoutMaskUI>();
        dim->color = engine::Color{1, 0, 0, 1};
        return dim;
    }
    engine::SoftwareDevice device;
};

TEST_F(CutoutMaskTest, TheOverlayCoversEverythingButTheMaskedHole) {
    Overlay(false);
    Box("inside", 0, 0, 400, 300, engine::Color{0, 1, 0, 1},
        canvas->transform()->Find("hole"));  // an ordinary child: only inside the mask
    h.Step();
    EXPECT_EQ(At(200, 125), (Px{0, 255, 0, 255}));  // the hole shows the ordinary child
    struct Case {
        int x, y;
    } outside[] = {{10, 10},   {390, 290}, {200, 60},  {200, 200},
                   {100, 125}, {300, 125}, {149, 125}, {251, 125}};
    for (auto c : outside) EXPECT_EQ(At(c.x, c.y), (Px{255, 0, 0, 255})) << c.x << "," << c.y;
}

TEST_F(CutoutMaskTest, WithoutAMaskAboveItDrawsLikeAnyImageAndAShownMaskStaysUnderIt) {
    auto* rt = Rect("free", 50, 50, 100, 100);
    auto* free = rt->sceneObject()->AddComponent<CutoutMaskUI>();
    free->color = engine::Color{1, 1, 0, 1};
    h.Step();
    EXPECT_EQ(At(100, 75), (Px{255, 255, 0, 255}));
    EXPECT_EQ(At(300, 250), (Px{0, 0, 0, 255}));
    rt->sceneObject()->SetActive(false);
    Overlay(true);
    h.Step();
    EXPECT_EQ(At(200, 125), (Px{0, 0, 255, 255}));  // the mask's own graphic shows in the hole
    EXPECT_EQ(At(60, 200), (Px{255, 0, 0, 255}));
}

TEST_F(CutoutMaskTest, EachRequestGetsANewCopyAndTheOwnMaterialIsLeftAlone) {
    auto* dim = Overlay(false);
    auto fresh = dim->GetMaterialForRendering();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->GetFloat("_StencilComp"), 6.0f);
    EXPECT_NE(dim->GetMaterialForRendering(), fresh);
    auto own = std::make_shared<engine::Material>();
    own->shader = "UI/Grayscale";
    own->color = engine::Color{0.5f, 0.5f, 0.5f, 1};
    dim->material = own;
    auto copy = dim->GetMaterialForRendering();
    EXPECT_NE(copy, own);
    EXPECT_EQ(copy->shader, "UI/Grayscale");
    EXPECT_EQ(copy->color, own->color);
    EXPECT_EQ(copy->GetFloat("_StencilComp"), 6.0f);
    EXPECT_EQ(own->floats.count("_StencilComp"), 0u);
}

TEST(UiStencilTest, TheOutsideOfAStencilIsCutIntoBands) {
    using engine::Rect;
    EXPECT_EQ(engine::UiStencil::Outside(std::nullopt, 400, 300).size(), 1u);
    auto bands = engine::UiStencil::Outside(Rect{150, 100, 100, 50}, 400, 300);
    ASSERT_EQ(bands.size(), 4u);
    float area = 0;
    for (auto& b : bands) area += b.width * b.height;
    EXPECT_FLOAT_EQ(area, 400 * 300 - 100 * 50);
    // A stencil over a screen edge leaves no empty band; one over the screen leaves nothing.
    EXPECT_EQ(engine::UiStencil::Outside(Rect{0, 0, 200, 300}, 400, 300).size(), 1u);
    EXPECT_TRUE(engine::UiStencil::Outside(Rect{-10, -10, 500, 400}, 400, 300).empty());
}

}  // namespace
