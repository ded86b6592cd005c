/*
 * Picks the mesh for the current language and puts it on the renderer. Awake must run first, since
 * it stores the renderer and the mesh it starts with, which serves as the default.
 */
#include "framework/LocalMeshReplace.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Localization.h"

namespace QXPackage {

ENGINE_REFLECT(LocalMeshReplace) {
    type.Method("OnLocalize", &LocalMeshReplace::OnLocalize);
}

void LocalMeshReplace::Awake() {
    _mesh = GetComponent<engine::MeshRenderer>();
    if (_mesh) defaultMesh = _mesh->mesh;
}

void LocalMeshReplace::OnEnable() {
    DoLocalize();
}

void LocalMeshReplace::OnLocalize() {
    DoLocalize();
}

void LocalMeshReplace::DoLocalize() {
    if (!_mesh) return;
    const std::string& language = Localization::language();
    std::shared_ptr<engine::Mesh> chosen = defaultMesh;
    if (language != defaultLanCode)
        for (auto& pair : localMesh)
            if (pair.lanCode == language) {
                // A pair without a mesh still ends the search and leaves the default mesh showing.
                if (pair.mesh) chosen = pair.mesh;
                break;
            }
    _mesh->mesh = chosen;
}

}  // namespace QXPackage
