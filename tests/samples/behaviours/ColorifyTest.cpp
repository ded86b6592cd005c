// Baking a recoloured texture: the pattern's pixels take the new colour at
// their brightness, the rest stay, the multiplier tints all; the second pair
// is only written with twoColors; the updater bakes at start or every frame.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Graphics.h"
#include "engine/testing/Harness.h"
#include "samples/behaviours/ColorifyTextureUpdater.h"
#include "samples/behaviours/ColorifyToTexture.h"

namespace {

using engine::Color;

std::shared_ptr<engine::Texture> Picture(std::vector<Color> px) {
    auto t = std::make_shared<engine::Texture>();
    t->width = int(px.size());
    t->height = 1;
    for (const Color& c : px)
        for (float v : {c.r, c.g, c.b, c.a}) t->pixels.push_back(uint8_t(v * 255.0f + 0.5f));
    return t;
}

// Reads four bytes per pixel from the first row, so x has to stay below the width. A stored 128
// comes back as about 0.502.
Color Pixel(const engine::RenderTexture& t, int x) {
    const uint8_t* p = &t.pixels[size_t(x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// The tolerance has to cover the trip through bytes: one step is 1/255, about 0.004, so an exact
// comparison would fail for 0.5.
void ExpectColour(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 0.01f);
    EXPECT_NEAR(got.g, want.g, 0.01f);
    EXPECT_NEAR(got.b, want.b, 0.01f);
    EXPECT_NEAR(got.a, want.a, 0.01f);
}

const Color kRed{1, 0, 0, 1}, kDarkRed{0.5f, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1},
    kGrey{0.5f, 0.5f, 0.5f, 1}, kYellow{1, 1, 0, 1};

class Colorify : public ::testing::Test {
protected:
    // gtest makes a new fixture for each test, so each one gets its own harness. The baking
    // material is static and is shared between the tests.
    engine::testing::Harness h;
};

TEST_F(Colorify, ThePatternTakesTheNewColourAtItsBrightnessAndTheRestStays) {
    auto input = Picture({kRed, kDarkRed, kBlue, kGrey});
    engine::RenderTexture output;
    ColorifyToTexture::ColorifyParameters p;
    p.patternColor = kRed;
    p.newColor = kGreen;
    // Only the alpha is lowered, so a halved alpha on the blue and grey pixels proves that the
    // multiplier also reaches pixels the pattern does not match.
    p.multiplierColor = {1, 1, 1, 0.5f};
    ColorifyToTexture::ColorifyTexture(input.get(), &output, p, false);
    ASSERT_EQ(output.width, 4);
    ExpectColour(Pixel(output, 0), {0, 1, 0, 0.5f});
    ExpectColour(Pixel(output, 1), {0, 0.5f, 0, 0.5f});  // same hue, half as bright
    ExpectColour(Pixel(output, 2), {0, 0, 1, 0.5f});
    ExpectColour(Pixel(output, 3), {0.5f, 0.5f, 0.5f, 0.5f});  // grey has no hue to match
    EXPECT_EQ(ColorifyToTexture::material().shader, "Hidden/Colorify_texture_baker");
    // The last argument is written inverted: false gives 1 here, and true gives 0 in the next
    // test.
    EXPECT_EQ(ColorifyToTexture::material().GetFloat("_linear"), 1.0f);
}

TEST_F(Colorify, TheSecondPairIsWrittenOnlyWithTwoColours) {
    auto input = Picture({kRed, kBlue});
    engine::RenderTexture output;
    ColorifyToTexture::ColorifyParameters p;
    p.patternColor = kRed;
    p.newColor = kGreen;
    p.twoColors = true;
    p.patternColor2 = kBlue;
    p.newColor2 = kYellow;
    p.range2 = 0.2f;
    ColorifyToTexture::ColorifyTexture(input.get(), &output, p, true);
    ExpectColour(Pixel(output, 0), kGreen);
    ExpectColour(Pixel(output, 1), kYellow);
    engine::Material& m = ColorifyToTexture::material();
    EXPECT_EQ(m.GetFloat("_linear"), 0.0f);
    EXPECT_EQ(m.GetFloat("_Range2"), 0.2f);

    // Without twoColors the second pair on the material is left as it was.
    ColorifyToTexture::ColorifyParameters one;
    // These values differ from the first bake's on purpose: if they were written although
    // twoColors was not set, the checks below would see grey and 0.7 in place of blue and 0.2.
    one.patternColor2 = kGrey;
    one.range2 = 0.7f;
    ColorifyToTexture::ColorifyTexture(input.get(), &output, one, false);
    EXPECT_EQ(m.GetColor("_PatCol2"), kBlue);
    EXPECT_EQ(m.GetColor("_NewColor2"), kYellow);
    EXPECT_EQ(m.GetFloat("_Range2"), 0.2f);
}

TEST_F(Colorify, TheUpdaterBakesAtStartAndEveryFrameWhenAsked) {
    auto* o = engine::SceneObject::Create("Skin");
    auto* up = o->AddComponent<ColorifyTextureUpdater>();
    up->source = Picture({kRed});
    up->output = std::make_shared<engine::RenderTexture>(1, 1);
    up->patternColor = kRed;
    up->newColor = kBlue;
    h.Step();
    ExpectColour(Pixel(*up->output, 0), kBlue);
    // The revision serves as a bake counter. Comparing it shows that no bake took place, which the
    // pixels alone would not show if the same colour were written again.
    const uint32_t revision = up->output->revision;
    up->newColor = kGreen;
    h.Step();
    EXPECT_EQ(up->output->revision, revision);  // not every frame by default
    up->applyOnUpdate = true;
    h.Step();
    ExpectColour(Pixel(*up->output, 0), kGreen);
    // The component's own fields are carried into its parameters when it bakes, so a colour set
    // between frames reaches the next bake.
    EXPECT_EQ(up->parameters.newColor, kGreen);
}

TEST_F(Colorify, ABlitWithoutAPictureOrAKnownShaderChangesNothing) {
    engine::LogCapture log;
    // The target has a size but no pixels yet and stands at revision 0, so a single blit that went
    // through would show in both checks at the end.
    engine::RenderTexture output(2, 2);
    engine::Material unknown;
    unknown.shader = "Hidden/none";
    auto input = Picture({kRed});
    // Three refusals in turn: a shader name nobody registered, which is also logged, then a null
    // source, then a source without pixels. Each returns false and leaves the target alone.
    EXPECT_FALSE(engine::Graphics::Blit(input.get(), &output, unknown));
    EXPECT_TRUE(log.Contains("no shader named 'Hidden/none'"));
    EXPECT_FALSE(engine::Graphics::Blit(nullptr, &output, ColorifyToTexture::material()));
    engine::Texture empty;
    EXPECT_FALSE(engine::Graphics::Blit(&empty, &output, ColorifyToTexture::material()));
    EXPECT_TRUE(output.pixels.empty());
    EXPECT_EQ(output.revision, 0u);
}

}  // namespace
