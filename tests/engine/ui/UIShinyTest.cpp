// The shine sweep on an image: where its band is over time (a sweep, a rest,
// the next sweep; a fresh sweep after every enable), and what it draws: a band
// brighter than the image while it crosses, nothing while resting or off.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/ui/UIShiny.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class UIShinyTest : public testing_ui::UiFixture {
protected:
    UIShinyTest() : device(W, H) {
        engine::Renderer::SetDevice(&device);
        image = Box("slot", 0, 0, 200, 100, engine::Color{0.2f, 0.2f, 0.2f, 1});
        shiny = image->sceneObject()->AddComponent<engine::UIShiny>();
        shiny->width = 0.2f;
        shiny->duration = 1;
        shiny->interval = 1;
    }
    ~UIShinyTest() override { engine::Renderer::SetDevice(nullptr); }

    int Red(int x, int y) {
        std::vector<uint8_t> px;
        int w = 0, hh = 0;
        EXPECT_TRUE(device.ReadPixels(px, w, hh));
        return px[(size_t(H - 1 - y) * size_t(w) + size_t(x)) * 4];
    }
    engine::SoftwareDevice device;
    engine::Image* image = nullptr;
    engine::UIShiny* shiny = nullptr;
};

TEST_F(UIShinyTest, BandSweepsRestsAndSweepsAgain) {
    struct Case {
        int steps;  // tenths of a second since the last case
        bool sweeping;
        float centre;
    };
    // A sweep runs from half a band left of the image (-0.1) to half a band right of it (1.1).
    const Case cases[] = {{5, true, 0.5f}, {4, true, 0.98f}, {3, false, 0}, {6, false, 0}, {7, true, 0.5f}};
    for (const Case& c : cases) {
        h.StepWithDelta(0.1f, c.steps);
        auto centre = shiny->BandCentre();
        ASSERT_EQ(centre.has_value(), c.sweeping) << "at " << shiny->sweepTime() << " s";
        if (c.sweeping) EXPECT_NEAR(*centre, c.centre, 1e-3f) << "at " << shiny->sweepTime() << " s";
    }
}

TEST_F(UIShinyTest, EveryEnableStartsAFreshSweep) {
    h.StepWithDelta(0.1f, 13);
    EXPECT_FALSE(shiny->BandCentre());
    shiny->setEnabled(false);
    EXPECT_FALSE(shiny->BandCentre());
    shiny->setEnabled(true);
    ASSERT_TRUE(shiny->BandCentre());
    EXPECT_NEAR(*shiny->BandCentre(), -0.1f, 1e-3f);
}

TEST_F(UIShinyTest, DrawsABrightBandOnlyWhileSweepingAndOn) {
    h.StepWithDelta(0.1f, 1);
    const int base = Red(190, 50);
    h.StepWithDelta(0.1f, 4);  // band centre at x 100
    EXPECT_GT(Red(100, 50), base + 40);
    EXPECT_EQ(Red(20, 50), Red(180, 50));  // outside the band the image is as it was
    EXPECT_LT(Red(20, 50), base + 3);
    EXPECT_LT(Red(100, 120), 3);  // nothing is drawn past the image's rectangle
    shiny->setEnabled(false);
    h.Step();
    EXPECT_LT(Red(100, 50), base + 3);
    shiny->setEnabled(true);
    h.StepWithDelta(0.1f, 12);  // resting
    EXPECT_LT(Red(100, 50), base + 3);
}

}  // namespace
