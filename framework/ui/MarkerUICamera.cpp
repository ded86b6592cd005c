/*
 * Keeps one shared UI camera and switches its projection, its visible layers and its field of
 * view. The component that woke last supplies both the camera and the settings, and ChangeMode
 * announces each mode to its listeners.
 */
#include "framework/ui/MarkerUICamera.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/PrefQXPackage.h"

namespace QXPackage {

ENGINE_REFLECT(MarkerUICamera) {
    type.StaticMethod("ChangeMode", &MarkerUICamera::ChangeMode);
    type.StaticMethod("ActiveLayerMask", &MarkerUICamera::ActiveLayerMask);
    type.StaticMethod("DeactiveLayerMask", &MarkerUICamera::DeactiveLayerMask);
}

void MarkerUICamera::Awake() {
    Instance = this;
    cam = GetComponent<engine::Camera>();
    if (cam && startWithOthoMode) cam->orthographic = true;
}

void MarkerUICamera::ActiveLayerMask(int layer) {
    // Each layer is one bit of the mask: layer 5 sets the bit worth 32.
    if (cam) cam->cullingMask |= int(1u << unsigned(layer % 32));
}

void MarkerUICamera::DeactiveLayerMask(int layer) {
    if (cam) cam->cullingMask &= ~int(1u << unsigned(layer % 32));
}

void MarkerUICamera::ChangeMode(int mode) {
    engine::Camera* c = cam.get();
    MarkerUICamera* self = Instance.get();
    if (c && self) {
        constexpr float kDeg = 3.14159265f / 180.0f;
        float f = self->persSize;
        float t = std::tan(self->persSize * 0.5f * kDeg);
        // The canvas follows the screen; its height in reference units when the
        // width is matched.
        glm::vec2 ref{1920, 1080};
        if (auto& pref = PrefQXPackage::Instance(); pref && pref->screenSize.x > 0 && pref->screenSize.y > 0)
            ref = pref->screenSize;
        float sw = float(engine::Application::screenWidth()), sh = float(engine::Application::screenHeight());
        // A screen narrower than the reference aspect gets a wider angle, so the matched width
        // stays in view. With a 1920 x 1080 reference, a 1440 x 1080 screen gives a canvas height
        // of 1440, and 71.5 degrees becomes about 87.7.
        if (sw > 0 && sh > 0 && sw / sh < ref.x / ref.y) {
            float canvasHeight = ref.x * sh / sw;
            f = self->persSize * std::atan(canvasHeight * t / ref.y) / std::atan(t);
        }
        c->orthographic = mode == 0;
        c->fieldOfView = f;
    }
    // Raised even when there is no camera to change, so listeners still learn the mode.
    OnUICamModeChange.Raise(mode);
}

}  // namespace QXPackage
