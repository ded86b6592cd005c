/*
 * ChangeUV copies the renderer's mesh, shifts the copy's coordinates and puts it in the mesh's
 * place.
 */
#include "game/units/UVCoodChange.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::Vorlane {

void UVCoodChange::ChangeUV() {
    if (!_mesh || !_mesh->mesh) {
        engine::Log::Warning("UVCoodChange: no mesh to change on " + sceneObject()->name());
        return;
    }
    auto copy = std::make_shared<engine::Mesh>(*_mesh->mesh);
    // Shifts add up over calls: an offset of 0.25 applied twice moves the coordinates by 0.5.
    for (auto& uv : copy->uv) uv += glm::vec2(_xOffset, _yOffset);
    _mesh->mesh = copy;
}

}  // namespace QXPackage::Vorlane

ENGINE_REFLECT(QXPackage::Vorlane::UVCoodChange) {
    using T = QXPackage::Vorlane::UVCoodChange;
    type.Method("ChangeUV", &T::ChangeUV);
}
