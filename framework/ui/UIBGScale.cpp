/*
 * Keeps the anchor's uniform scale in step with the UI camera's mode while enabled, through its
 * mode-change event.
 */
#include "framework/ui/UIBGScale.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/MarkerUICamera.h"

namespace QXPackage {

ENGINE_REFLECT(UIBGScale) {}

void UIBGScale::OnEnable() {
    // Applies the current mode directly, so the scale is right before any change is reported.
    if (MarkerUICamera::cam) OnModeChange(MarkerUICamera::cam->orthographic ? 0 : 1);
    MarkerUICamera::OnUICamModeChange += QXListener<int>(this, &UIBGScale::OnModeChange);
}

void UIBGScale::OnDisable() {
    MarkerUICamera::OnUICamModeChange -= QXListener<int>(this, &UIBGScale::OnModeChange);
}

void UIBGScale::OnModeChange(int mode) {
    if (!anchor) return;
    float s = mode != 0 ? persScale : 1.0f;
    anchor->setLocalScale({s, s, s});
}

}  // namespace QXPackage
