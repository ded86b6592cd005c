/*
 * Renders the assigned camera explicitly on each update through the engine's renderer, and skips
 * the frame when the camera reference is empty.
 */
#include "framework/ui/CamTargetTextureRendering.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace QXPackage {

ENGINE_REFLECT(CamTargetTextureRendering) {
    type.BaseType<UpdatableBehaviour>();
}

void CamTargetTextureRendering::OnUpdate(float, float, float, float) {
    if (engine::Camera* camera = cam.get()) engine::Renderer::Render(*camera);
}

}  // namespace QXPackage
