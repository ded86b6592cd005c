/*
 * Turns touches into camera movement. A drag moves the rig directly through Pan and leaves its
 * last step in _camVelocity, which OnUpdate keeps applying and fading once _isInDrag is false. A
 * tap is projected onto _plane and handed to the grid, whose answer is kept in _recentSelected,
 * the point the focus methods glide to. Enabling has to come before taps, because it builds that
 * plane and subscribes to focus changes.
 */
#include "game/screens/battle/MenuCamControl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "game/units/GridMover.h"
#include "game/world/CheckHexaGrid.h"
#include "game/world/GameController.h"

namespace QXPackage::Vorlane {

ENGINE_REFLECT(MenuCamControl) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("FocueCamToSelected", &MenuCamControl::FocueCamToSelected);
    type.Method("OnButtonZoomToggle", &MenuCamControl::OnButtonZoomToggle);
    type.Method("ShakeCam", &MenuCamControl::ShakeCam);
    type.Method("ShakeCamEnd", &MenuCamControl::ShakeCamEnd);
    type.Method("DisableCamera", &MenuCamControl::DisableCamera);
    type.Method("DisableCameraObj", &MenuCamControl::DisableCameraObj);
    type.Method("EnableCamera", &MenuCamControl::EnableCamera);
    type.Method("EnableCameraObj", &MenuCamControl::EnableCameraObj);
}

namespace {

// Accepts an empty pointer and leaves the field empty, so callers can kill a tween without testing
// whether one is running.
void KillTween(engine::TweenPtr& tween) {
    if (tween) tween->Kill();
    tween.reset();
}

}  // namespace

// Without a camera the answer is 60 degrees, so both curves still get a usable input.
float MenuCamControl::FieldOfView() const {
    return _mainCamera ? _mainCamera->fieldOfView : 60.0f;
}

void MenuCamControl::DoOnEnable() {
    KillTween(_shakeTween);
    KillTween(_focusTween);
    engine::Log::Info("_focusTween?.Kill();------------- DoOnEnable");
    // The map lies at y = 0, so taps are intersected with an upward-facing plane through the
    // origin.
    _plane = engine::Plane(glm::vec3(0, 1, 0), glm::vec3(0));
    _camVelocity = glm::vec3(0);
    GameController::onFocusChange += {this, &MenuCamControl::OnTargetChange};
}

void MenuCamControl::DoOnDisable() {
    // Pairs with the subscription in DoOnEnable; without it a disabled object would still be
    // called on focus changes.
    GameController::onFocusChange -= {this, &MenuCamControl::OnTargetChange};
    engine::Log::Info("_focusTween?.Kill();==================== DoOnDisable");
}

void MenuCamControl::Update() {
    if (engine::Input::touchCount() > 1) _recentMultiTouchTime = engine::Time::realtimeSinceStartup();
}

void MenuCamControl::OnUpdate(float deltaTime, float, float, float) {
    if (_aRot) _aRot->setLocalEulerAngles(glm::vec3(_rotPerFov.Evaluate(FieldOfView()), 0, 0));
    // During a drag OnDrag has already applied the step, so panning here too would move the map
    // twice.
    if (!_isInDrag) {
        Pan(_camVelocity);
        // Moves the velocity a fraction of the way to zero. With a rate of 5 and a 0.02 s frame
        // the fraction is 0.1, so 10 becomes 9. The clamp keeps a long frame from overshooting and
        // reversing the pan.
        _camVelocity +=
            (glm::vec3(0) - _camVelocity) * std::clamp(_camPanSpeedDecrease * deltaTime, 0.0f, 1.0f);
    }
    float zoomTarget = _ZoomToggle ? 1.0f : 0.0f;
    _ZoomFactor += (zoomTarget - _ZoomFactor) * std::clamp(_zoomSpeed * deltaTime, 0.0f, 1.0f);
}

// Limits are halved around the origin: a width of 40 keeps x within -20 to 20. The height y is
// left as it is.
void MenuCamControl::Pan(const glm::vec3& step) {
    if (!_aCam) return;
    glm::vec3 p = _aCam->position() + step * _panSpeedPerFov.Evaluate(FieldOfView());
    float hw = std::abs(_limitSize.width) * 0.5f, hh = std::abs(_limitSize.height) * 0.5f;
    p.x = std::clamp(p.x, -hw, hw);
    p.z = std::clamp(p.z, -hh, hh);
    _aCam->setPosition(p);
}

void MenuCamControl::OnBeginDrag(engine::PointerEventData& data) {
    // A running glide would keep pulling the rig away from the finger.
    KillTween(_focusTween);
    engine::Log::Info("_focusTween?.Kill();------------- OnBeginDrag");
    _isInDrag = true;
    _startPos = data.position;
}

void MenuCamControl::OnDrag(engine::PointerEventData& data) {
    if (!_isInDrag) return;
    // The signs are reversed so that the map follows the finger: a drag 10 pixels to the right
    // moves the rig toward negative x. Screen y becomes world z.
    _camVelocity = glm::vec3(-data.delta.x, 0, -data.delta.y);
    Pan(_camVelocity);
}

void MenuCamControl::OnEndDrag(engine::PointerEventData&) {
    _isInDrag = false;
    _startPos = glm::vec2(0);
}

void MenuCamControl::OnPointerClick(engine::PointerEventData& data) {
    // With the last multi-touch at 12.00 s, a tap at 12.05 s is dropped and one at 12.20 s passes.
    if (engine::Time::realtimeSinceStartup() < _recentMultiTouchTime + kMultiTouchGuard) return;
    if (_isInDrag) return;
    auto* controller = GameController::Instance();
    if (controller && controller->_turnOrder > 0) return;
    if (!_mainCamera || !_hexGrid) return;
    engine::Ray ray = _mainCamera->ScreenPointToRay(data.position);
    float enter = 0;
    if (!_plane.Raycast(ray, enter)) return;
    // SetPoint's result is stored, not the raw hit point, so a later focus uses the grid's answer.
    _recentSelected = _hexGrid->SetPoint(ray.GetPoint(enter));
}

void MenuCamControl::OnTargetChange(GridMover* mover) {
    if (!mover) return;
    _recentSelected = mover->transform()->position();
    FocueCamToSelected();
}

// Zoom is switched on even when the rig is missing. The tween has no limit check of its own; the
// clamping comes from Pan, which OnUpdate runs outside drags.
void MenuCamControl::GlideTo(const glm::vec3& point) {
    _ZoomToggle = true;
    KillTween(_focusTween);
    if (!_aCam) return;
    _focusTween = engine::Tweens::Move(_aCam.get(), point, _focusTime)->SetEase(_focusEase);
}

void MenuCamControl::FocueCamToSelected() {
    GlideTo(_recentSelected);
}

void MenuCamControl::FocusCamToPoint(Point point) {
    if (!_hexGrid) return;
    _recentSelected = _hexGrid->GetPointFromMat(point);
    GlideTo(_recentSelected);
}

void MenuCamControl::OnButtonZoomToggle() {
    _ZoomToggle = !_ZoomToggle;
}

void MenuCamControl::ShakeCam() {
    // Two shakes at once would both write the camera's position.
    KillTween(_shakeTween);
    if (!_mainCamera) return;
    engine::ShakeSettings settings;
    settings.amplitude = glm::vec3(1);
    settings.frequency = 10;
    settings.randomness = 90;
    settings.snapping = false;
    settings.fade = true;
    _shakeTween =
        engine::Tweens::Shake(_mainCamera.get(), 1.0f, settings)->OnComplete([this] { ShakeCamEnd(); });
}

void MenuCamControl::ShakeCamEnd() {
    // The camera's resting place is the zero offset from its parent, so this removes what the
    // shake left over.
    if (_mainCamera) _mainCamera->transform()->setLocalPosition(glm::vec3(0));
}

void MenuCamControl::DisableCamera() {
    if (!_mainCamera) return;
    engine::Log::Info("-disable cam " + _mainCamera->sceneObject()->name());
    // Switches off only the camera component; DisableCameraObj deactivates the whole scene object.
    // Each needs its own counterpart to undo it.
    _mainCamera->setEnabled(false);
}

void MenuCamControl::DisableCameraObj() {
    if (!_mainCamera) return;
    engine::Log::Info("-disable cam " + _mainCamera->sceneObject()->name());
    _mainCamera->sceneObject()->SetActive(false);
}

void MenuCamControl::EnableCamera() {
    if (_mainCamera) _mainCamera->setEnabled(true);
}

void MenuCamControl::EnableCameraObj() {
    if (_mainCamera) _mainCamera->sceneObject()->SetActive(true);
}

}  // namespace QXPackage::Vorlane
