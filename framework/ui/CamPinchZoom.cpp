/*
 * Zooms a camera by pinch or wheel and glides it to a forced target. SetFOV stores the target and
 * OnUpdate moves towards it each frame before it looks at input. A forcedTargetFOV of 0 means that
 * no glide is running, so enabling the component drops an old one.
 */
#include "framework/ui/CamPinchZoom.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/TutorialManager.h"

namespace QXPackage {

namespace {

// Clamped to the range; a range set upside down yields its max.
float Clamp(float v, const Range& r) {
    // The upper bound is applied last, which is why max wins when min is larger.
    return std::min(std::max(v, r.min), r.max);
}

}  // namespace

ENGINE_REFLECT(CamPinchZoom) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("SetFOV", &CamPinchZoom::SetFOV);
    type.Method("GetFov", &CamPinchZoom::GetFov);
}

// Reads the value that the camera's projection uses, so for an orthographic camera a glide and its
// tolerances work in size units, not degrees.
float CamPinchZoom::Current() const {
    const engine::Camera* c = cam.get();
    if (!c) return 0;
    return c->orthographic ? c->orthographicSize : c->fieldOfView;
}

void CamPinchZoom::SetCurrent(float value) {
    engine::Camera* c = cam.get();
    if (!c) return;
    if (c->orthographic)
        c->orthographicSize = value;
    else
        c->fieldOfView = value;
}

void CamPinchZoom::SetFOV(float fov, bool isAnimated, float forcedFovSpeedOffset) {
    _forcedFovSpeedOffset = forcedFovSpeedOffset;
    forcedTargetFOV = fov;
    // The target stays set after the jump, and the next update finds no distance left and clears
    // it.
    if (!isAnimated) SetCurrent(fov);
}

float CamPinchZoom::GetFov() const {
    return cam ? cam->fieldOfView : 60.0f;
}

void CamPinchZoom::DoOnEnable() {
    forcedTargetFOV = 0;
}

void CamPinchZoom::OnUpdate(float, float smoothDeltaTime, float, float) {
    engine::Camera* c = cam.get();
    if (!c) return;
    if (forcedTargetFOV != 0) {
        // Each frame covers a share of the remaining distance, so the glide slows near its end.
        // With both speed factors at 1 and a 0.02 s frame, going from 60 to 40 first moves to
        // 59.6. The cap at 1 prevents overshoot on a long frame.
        float t = std::clamp(forcedFovSpeed * _forcedFovSpeedOffset * smoothDeltaTime, 0.0f, 1.0f);
        float current = Current();
        current += (forcedTargetFOV - current) * t;
        SetCurrent(current);
        if (std::fabs(current - forcedTargetFOV) < 0.01f) forcedTargetFOV = 0;
        if (std::fabs(current - forcedTargetFOV) > 3) return;
    }
    if (isPause || TutorialManager::IsInTutorial()) return;
    // Two fingers pinch; on desktop the wheel stands in for them.
    bool pinch = engine::Input::touchCount() == 2;
    bool wheel = engine::Input::mouseScrollDelta().y != 0;
    if (!pinch && !wheel) return;
    // Accepted input ends the glide, which would otherwise pull the view back on the next frame.
    forcedTargetFOV = 0;
    // The engine's gesture is positive when the fingers spread; d is positive when they close.
    float d = -engine::Input::pinchDelta();
    if (c->orthographic)
        c->orthographicSize = Clamp(c->orthographicSize + d * orthoZoomSpeed, othoSizeRange);
    else
        c->fieldOfView = Clamp(c->fieldOfView + d * perspectiveZoomSpeed, fovRange);
}

}  // namespace QXPackage
