/*
 * Turns the first touch into begin, move and end events plus a tap ray. Begin decides whether a
 * touch is tracked at all and sets touchStart; the later phases do nothing without it, so a
 * refused touch raises no move or end. objTouchStart remembers whether it began off the UI, which
 * a tap requires. When a tap's ray hits something, OnTouchSceneObject is raised before OnTouchEnd.
 */
#include "framework/ui/TouchHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/MarkerUICamera.h"

namespace QXPackage {

ENGINE_REFLECT(TouchHandler) {
    type.BaseType<UpdatableBehaviour>();
}

void TouchHandler::Awake() {
    Instance = this;
    onUpdate = true;
}

void TouchHandler::Start() {
    // Read once here, so MarkerUICamera::cam must be set before Start runs.
    uiCamera = MarkerUICamera::cam;
    mainCam = engine::Camera::main();
}

glm::vec2 TouchHandler::UiWorld(glm::vec2 screen) const {
    if (!uiCamera) return screen;
    glm::vec3 w = uiCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
}

bool TouchHandler::Begin(glm::vec2 screen) {
    hits = engine::EventSystem::RaycastAll(screen);
    bool overUI = !hits.empty();
    // With touchOverUI set, a touch on the UI is tracked but does not become a tap.
    if (!touchOverUI && overUI) return false;
    if (!touchExceptTag.empty())
        for (auto& hit : hits)
            if (hit.gameObject && hit.gameObject->CompareTag(touchExceptTag)) return false;
    touchStart = true;
    objTouchStart = !overUI;
    touchStartPos = UiWorld(screen);
    OnTouchBegin.Raise(touchStartPos);
    return true;
}

void TouchHandler::OnUpdate(float, float, float, float) {
    if (engine::Input::touchCount() == 0) return;
    engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            if (!touchStart) Begin(touch.position);
            break;
        case engine::TouchPhase::Moved:
            if (touchStart) OnTouchMove.Raise(UiWorld(touch.position));
            break;
        case engine::TouchPhase::Ended: {
            if (!touchStart) break;
            touchStart = false;
            glm::vec2 end = UiWorld(touch.position);
            // Both conditions must hold: from (0, 0) to (0.1, 0.1) is about 0.14, below 0.2, so it
            // taps; a release at (0.3, 0) does not.
            if (objTouchStart && glm::length(end - touchStartPos) < kTapDistance)
                SendTouchEvent(touch.position);
            objTouchStart = false;
            OnTouchEnd.Raise(end);
            break;
        }
        case engine::TouchPhase::Canceled:
            // The system took the touch away: the tracking ends, nothing was tapped.
            if (!touchStart) break;
            touchStart = false;
            objTouchStart = false;
            OnTouchEnd.Raise(UiWorld(touch.position));
            break;
        case engine::TouchPhase::Stationary:
            break;
    }
}

void TouchHandler::SendTouchEvent(glm::vec2 screenPos) {
    // Tried again here in case there was no main camera at Start; without one the tap is dropped.
    if (!mainCam) mainCam = engine::Camera::main();
    if (!mainCam) return;
    engine::Ray ray = mainCam->ScreenPointToRay(screenPos);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray.origin, ray.direction, hit, 1000)) OnTouchSceneObject.Raise(hit);
}

}  // namespace QXPackage
