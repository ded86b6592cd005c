// The camera zoom: two-finger pinches and the wheel through the engine's input,
// the limits, the forced glide of the camera intro and how it holds off a pinch.
#include "framework/ui/CamPinchZoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../FrameworkWorld.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace fwtest {
namespace {

using QXPackage::CamPinchZoom;

class PinchZoom : public ::testing::Test {
protected:
    void SetUp() override {
        CamPinchZoom::isPause = false;
        cam = engine::SceneObject::Create("Cam")->AddComponent<engine::Camera>();
        zoom = engine::SceneObject::Create("Zoom")->AddComponent<CamPinchZoom>();
        zoom->cam = cam;
        zoom->fovRange = {30, 80};
        zoom->othoSizeRange = {2, 20};
        w.h.Step();
    }
    void TearDown() override { CamPinchZoom::isPause = false; }

    // Two fingers 100 pixels apart, then the second moves by `spread` pixels away
    // from the first; `fingers` 3 adds a third finger that stays still.
    void Pinch(float spread, int fingers = 2) {
        w.h.TouchDown({600, 360}, 1);
        w.h.TouchDown({700, 360}, 2);
        if (fingers == 3) w.h.TouchDown({650, 200}, 3);
        w.h.Step();
        w.h.TouchMove({700 + spread, 360}, 2);
        w.h.Step();
        w.h.TouchUp({600, 360}, 1);
        w.h.TouchUp({700 + spread, 360}, 2);
        if (fingers == 3) w.h.TouchUp({650, 200}, 3);
        w.h.Step();
    }

    FrameworkWorld w;
    engine::Camera* cam = nullptr;
    CamPinchZoom* zoom = nullptr;
};

TEST_F(PinchZoom, PinchAndWheelChangeTheViewWithinItsRange) {
    struct Case {
        std::string name;
        bool ortho;
        float start;
        float spread;  // pixels the fingers move apart; 0 uses the wheel
        float wheel;   // notches
        int fingers;
        float expected;
    };
    const Case cases[] = {
        {"apart 10 px narrows by 5 degrees", false, 60, 10, 0, 2, 55},
        {"together 10 px widens by 5 degrees", false, 60, -10, 0, 2, 65},
        {"never below the least view", false, 33, 20, 0, 2, 30},
        {"never above the widest view", false, 78, -20, 0, 2, 80},
        {"three fingers are no pinch", false, 60, 10, 0, 3, 60},
        {"orthographic size by the ortho speed", true, 10, 10, 0, 2, 5},
        {"orthographic size clamped", true, 4, 10, 0, 2, 2},
        {"wheel up: 40 px of pinch per notch", false, 60, 0, 1, 0, 40},
        {"wheel down widens", false, 50, 0, -1, 0, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cam->orthographic = c.ortho;
        cam->fieldOfView = c.ortho ? 60 : c.start;
        cam->orthographicSize = c.ortho ? c.start : 5;
        if (c.wheel != 0) {
            engine::Input::QueueWheel({0, c.wheel});
            w.h.Step();
        } else {
            Pinch(c.spread, c.fingers);
        }
        EXPECT_NEAR(c.ortho ? cam->orthographicSize : cam->fieldOfView, c.expected, 1e-3f);
    }
}

TEST_F(PinchZoom, NoZoomWhilePaused) {
    cam->fieldOfView = 60;
    CamPinchZoom::isPause = true;
    Pinch(10);
    engine::Input::QueueWheel({0, 1});
    w.h.Step();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 60);
}

TEST_F(PinchZoom, FieldIntroGlideHoldsOffThePinchUntilWithinThreeDegrees) {
    zoom->SetFOV(100, false, 1);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 100);
    zoom->SetFOV(45, true, 2);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 100) << "an animated target is eased to";

    // Far from the target: a big pinch does nothing and the glide goes on.
    w.h.TouchDown({600, 360}, 1);
    w.h.TouchDown({700, 360}, 2);
    w.h.Step();
    float before = cam->fieldOfView;
    w.h.TouchMove({740, 360}, 2);
    w.h.Step();
    EXPECT_LT(before - cam->fieldOfView, 3) << "only the glide's own step";
    EXPECT_LT(cam->fieldOfView, before);
    EXPECT_FLOAT_EQ(zoom->forcedTargetFOV, 45);

    w.h.TouchUp({600, 360}, 1);
    w.h.TouchUp({740, 360}, 2);
    w.h.Step();

    for (int i = 0; i < 600 && cam->fieldOfView - 45 > 3; ++i) w.h.Step();
    ASSERT_LE(cam->fieldOfView - 45, 3);
    EXPECT_FLOAT_EQ(zoom->forcedTargetFOV, 45) << "still gliding";
    // Within 3 degrees the pinch is taken, and it ends the glide.
    Pinch(40);
    EXPECT_EQ(zoom->forcedTargetFOV, 0);
    EXPECT_LT(cam->fieldOfView, 45 - 10);
}

TEST_F(PinchZoom, AGlideEndsAtItsTarget) {
    cam->fieldOfView = 120;
    zoom->SetFOV(60, true, 2);
    w.h.StepSeconds(8);
    EXPECT_NEAR(cam->fieldOfView, 60, 0.01f);
    EXPECT_EQ(zoom->forcedTargetFOV, 0);
    // After the glide a pinch zooms again.
    Pinch(10);
    EXPECT_NEAR(cam->fieldOfView, 55, 0.02f);
}

TEST_F(PinchZoom, EnablingClearsAGlideAndNoCameraReadsSixty) {
    zoom->SetFOV(70, true, 1);
    zoom->setEnabled(false);
    zoom->setEnabled(true);
    EXPECT_EQ(zoom->forcedTargetFOV, 0);
    zoom->cam = nullptr;
    EXPECT_FLOAT_EQ(zoom->GetFov(), 60);
    w.h.Step();  // no camera: nothing to do, nothing breaks
}

}  // namespace
}  // namespace fwtest
