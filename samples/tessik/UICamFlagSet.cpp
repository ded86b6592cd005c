/*
 * On enable, sets the camera's clear mode once, using the camera on its own object when none is
 * assigned; without one it does nothing.
 */
#include "samples/tessik/UICamFlagSet.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderSettings.h"

namespace QXPackage::Tessik {

ENGINE_REFLECT(UICamFlagSet) {}

void UICamFlagSet::OnEnable() {
    if (!_cam) _cam = GetComponent<engine::Camera>();
    if (!_cam) return;
    _cam->clearFlags =
        engine::RenderSettings::skybox ? engine::CameraClear::Skybox : engine::CameraClear::SolidColor;
}

}  // namespace QXPackage::Tessik
