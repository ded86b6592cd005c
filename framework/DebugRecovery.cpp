#include "framework/DebugRecovery.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(DebugRecovery) {}

void DebugRecovery::Awake() {
    // Only a root object can outlive its scene; a child goes with its parent.
    if (!transform()->parent()) engine::DontDestroyOnLoad(sceneObject());
}

void DebugRecovery::OnDestroy() {
    engine::Log::SetEnabled(true);
}

}  // namespace QXPackage
