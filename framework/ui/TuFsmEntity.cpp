/*
 * Claims the shared machine slot in Awake and sends the start event from OnEnable.
 */
#include "framework/ui/TuFsmEntity.h"

#include "engine/core/SceneObject.h"
#include "engine/fsm/Fsm.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(TuFsmEntity) {}

void TuFsmEntity::Awake() {
    if (fsm) {
        // Keeps OnEnable from sending a second START_TUTO from a duplicate that is already being
        // destroyed.
        _leaving = true;
        engine::Destroy(sceneObject());
        return;
    }
    fsm = GetComponent<engine::Fsm>();
    engine::DontDestroyOnLoad(sceneObject());
}

void TuFsmEntity::OnEnable() {
    if (_leaving || !enableAndStartTuto) return;
    if (engine::Fsm* machine = fsm.get()) machine->SendEvent("START_TUTO");
}

}  // namespace QXPackage
