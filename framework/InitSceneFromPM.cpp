/*
 * Finds the scene's initialiser among the live components by its object's name.
 */
#include "framework/InitSceneFromPM.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(InitSceneFromPM) {}

InitSceneFromPM* InitSceneFromPM::Find(const std::string& objectName) {
    // An empty name accepts the first component found; no match gives null, which callers must
    // handle.
    for (auto* c : engine::FindObjectsOfType<InitSceneFromPM>())
        if (objectName.empty() || c->sceneObject()->name() == objectName) return c;
    return nullptr;
}

}  // namespace QXPackage
