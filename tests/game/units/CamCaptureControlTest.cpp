// The menu background capture: for one frame the map camera draws into a small
// texture of the screen's size times the resolution, kept for the menus.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/testing/Harness.h"
#include "game/data/GameState.h"
#include "game/units/CamCaptureControl.h"
#include "game/world/GameController.h"

namespace {

using namespace QXPackage::Vorlane;

class CamCapture : public ::testing::Test {
protected:
    CamCapture() {
        engine::Renderer::SetDevice(&device);
        // At a resolution of 0.1 this size gives fractions, 100.1 by 60.3, so rounding up would
        // show as 101 by 61.
        engine::Application::SetScreen(1001, 603, 96);
        auto* eye = engine::SceneObject::Create("Main Camera");
        eye->setTag("MainCamera");
        camera = eye->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClear::SolidColor;
        // Opaque red with nothing else in the scene, so a drawn pixel can be told by its first two
        // channels.
        camera->backgroundColor = {1, 0, 0, 1};
        // The capture is static and outlives a test; clearing it here and in the destructor keeps
        // one test's texture out of the next.
        GameState::_CaptureBackground = nullptr;
    }
    ~CamCapture() override {
        // The renderer was given a pointer to the device member, so it must let go before the
        // members are destroyed.
        engine::Renderer::SetDevice(nullptr);
        GameState::_CaptureBackground = nullptr;
    }

    engine::testing::Harness h;
    engine::SoftwareDevice device{320, 200};
    engine::Camera* camera = nullptr;
};

TEST_F(CamCapture, TheMapCameraDrawsIntoATruncatedTextureForOneFrame) {
    CamCaptureControl::Instance()->CaptureScreenshotForMenuBackground(0.1f);
    // The cast gives null both when nothing was captured and when the capture is another kind of
    // texture.
    auto texture = std::dynamic_pointer_cast<engine::RenderTexture>(GameState::_CaptureBackground);
    ASSERT_TRUE(texture) << "the capture is kept for the menus";
    EXPECT_EQ(texture->width, 100);  // 100.1 and 60.3, truncated
    EXPECT_EQ(texture->height, 60);
    EXPECT_EQ(camera->targetTexture, texture) << "this frame draws into the capture";

    // A single step both draws the capture and releases the camera.
    h.Step();
    EXPECT_EQ(camera->targetTexture, nullptr) << "the next frames draw to the screen again";
    ASSERT_TRUE(texture->ReadPixels());
    // Four bytes a pixel, 24000 in all; asserted before the indexing below.
    ASSERT_EQ(texture->pixels.size(), size_t(100 * 60 * 4));
    EXPECT_EQ(texture->pixels[0], 255) << "the capture holds what the camera drew";
    EXPECT_EQ(texture->pixels[1], 0);
}

TEST_F(CamCapture, TheTurnControllersCaptureActionTakesNoPicture) {
    auto* controller = engine::SceneObject::Create("controller")->AddComponent<GameController>();
    controller->CamCapture();
    // Gives a capture put off to the next frame the chance to show up before the checks.
    h.Step();
    EXPECT_EQ(GameState::_CaptureBackground, nullptr);
    EXPECT_EQ(camera->targetTexture, nullptr);
}

}  // namespace
