/*
 * Renders the main camera into a texture for one frame, as a routine that publishes the texture
 * before the picture is in it. The resolution is a factor on both screen sides: 0.25 of 1920 x
 * 1080 gives 480 x 270.
 */
#include "game/units/CamCaptureControl.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/data/GameState.h"

namespace QXPackage::Vorlane {

void CamCaptureControl::CaptureScreenshotForMenuBackground(float resolution) {
    StartRoutine(Capture(resolution));
}

engine::Routine CamCaptureControl::Capture(float resolution) {
    auto texture =
        std::make_shared<engine::RenderTexture>(int(float(engine::Application::screenWidth()) * resolution),
                                                int(float(engine::Application::screenHeight()) * resolution));
    GameState::_CaptureBackground = texture;
    engine::Camera* camera = engine::Camera::main();
    if (camera) camera->targetTexture = texture;
    co_await engine::EndOfFrame();
    // If another capture has redirected the camera meanwhile, its texture stays in place.
    if (camera && camera->targetTexture == texture) camera->targetTexture = nullptr;
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::CamCaptureControl) {}
