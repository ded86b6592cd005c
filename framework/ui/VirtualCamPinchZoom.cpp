/*
 * OnUpdate changes the orthographic size or the field of view, whichever the lens mode uses. A
 * nonzero forcedTargetFOV, set by an animated SetFOV, takes the whole frame; otherwise two touches
 * move the value, unless the shared isPause is set.
 */
#include "framework/ui/VirtualCamPinchZoom.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(VirtualCamPinchZoom) {
    type.BaseType<UpdatableBehaviour>();
    type.Method("SetFOV", &VirtualCamPinchZoom::SetFOV);
}

void VirtualCamPinchZoom::SetFOV(float fov, bool isAnimated) {
    if (isAnimated) {
        forcedTargetFOV = fov;
        return;
    }
    if (!cam) return;
    if (cam->m_Lens.Orthographic)
        cam->m_Lens.OrthographicSize = fov;
    else
        cam->m_Lens.FieldOfView = fov;
}

void VirtualCamPinchZoom::OnUpdate(float, float smoothDeltaTime, float, float) {
    if (!cam) return;
    auto& lens = cam->m_Lens;
    float& value = lens.Orthographic ? lens.OrthographicSize : lens.FieldOfView;
    if (forcedTargetFOV != 0) {
        value += (forcedTargetFOV - value) * std::clamp(forcedFovSpeed * smoothDeltaTime, 0.0f, 1.0f);
        // Easing need not land exactly on the target, so a gap under 0.01 ends the glide. Zero
        // means no target.
        if (std::fabs(value - forcedTargetFOV) < 0.01f) forcedTargetFOV = 0;
        return;
    }
    if (isPause || engine::Input::touchCount() != 2) return;
    engine::Touch a = engine::Input::GetTouch(0), b = engine::Input::GetTouch(1);
    float previous = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
    // Fingers spreading from 100 to 120 give d = -20, which at speed 0.5 lowers the value by 10.
    float d = previous - glm::length(a.position - b.position);
    if (lens.Orthographic)
        value = std::min(std::max(value + d * orthoZoomSpeed, othoSizeRange.min), othoSizeRange.max);
    else
        value = std::min(std::max(value + d * perspectiveZoomSpeed, fovRange.min), fovRange.max);
}

}  // namespace QXPackage
