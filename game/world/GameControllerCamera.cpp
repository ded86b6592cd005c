// The turn controller's camera actions for the scene graph: the map camera's
// switches and the pinch zoom's intro glides, stored field of view and target.
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "framework/ui/CamPinchZoom.h"
#include "game/screens/battle/MenuCamControl.h"
#include "game/units/CamCaptureControl.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

// Forwards camera requests from the scene graph to the camera singletons; a scene without the
// matching singleton skips the request, except that CamStoreFov then saves a field of view of 60.
// The pinch zoom calls go through two file-local helpers, one for the field of view and one for
// the target camera. CamStoreFov and CamRestoreFov share _camFovStore, so the store has to come
// before the restore that relies on it.
void GameController::CamCapture() {
    if (auto* capture = CamCaptureControl::Instance()) capture->CaptureBackground(0.1f);
}

namespace {

void PinchFov(float fov, bool animated, float speedOffset) {
    if (auto* zoom = CamPinchZoom::Instance()) zoom->SetFOV(fov, animated, speedOffset);
}

// An index out of range or an empty slot leaves the old target in place. A camera on the object
// itself wins over one on its children.
void PinchTarget(size_t cameraIndex) {
    auto* zoom = CamPinchZoom::Instance();
    auto* controller = GameController::Instance();
    if (!zoom || !controller || cameraIndex >= controller->_camera.size()) return;
    engine::SceneObject* obj = controller->_camera[cameraIndex].get();
    if (!obj) return;
    engine::Camera* cam = obj->GetComponent<engine::Camera>();
    if (!cam) cam = obj->GetComponentInChildren<engine::Camera>();
    zoom->cam = cam;
}

}  // namespace

void GameController::DisableCamera() {
    if (auto* cam = MenuCamControl::Instance()) cam->DisableCamera();
}

void GameController::EnableCamera() {
    if (auto* cam = MenuCamControl::Instance()) cam->EnableCamera();
}

void GameController::DisableCameraObj() {
    if (auto* cam = MenuCamControl::Instance()) cam->DisableCameraObj();
}

void GameController::EnableCameraObj() {
    if (auto* cam = MenuCamControl::Instance()) cam->EnableCameraObj();
}

void GameController::CamFieldIntroEvent() {
    // Jumps to 100 without animation first, so the animated call starts wide and glides in to 45.
    PinchFov(100, false, 1);
    PinchFov(45, true, 2);
}

void GameController::CamBattleIntroEvent() {
    PinchFov(120, false, 1);
    PinchFov(60, true, 2);
}

void GameController::CamStoreFov() {
    auto* zoom = CamPinchZoom::Instance();
    _camFovStore = zoom ? zoom->GetFov() : 60.0f;
}

void GameController::CamRestoreFov() {
    PinchFov(_camFovStore, false, 1);
}

void GameController::SwitchCamPinchTargetToMainCam() {
    PinchTarget(0);
}

void GameController::SwitchCamPinchTargetToBattleCam() {
    PinchTarget(1);
}

}  // namespace QXPackage::Vorlane
