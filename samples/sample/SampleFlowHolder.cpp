#include "samples/sample/SampleFlowHolder.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/FsmEntity.h"

namespace QXPackage::Sample {

ENGINE_REFLECT(SampleFlowHolder) {}

void SampleFlowHolder::Awake() {
    if (_instance && _instance.get() != this) {
        if (fsm) fsm->setEnabled(false);
        engine::Destroy(sceneObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(sceneObject());
}

// The receiver is taken at the first frame: the framework's start-up after a
// scene load empties it, and a start machine of the game may have taken it.
void SampleFlowHolder::Start() {
    if (_instance.get() != this) return;
    if (FsmEntity::currentFsm && FsmEntity::currentFsm.get() != fsm.get()) {
        engine::Log::Info("SampleFlowHolder: the game's state machine runs; the sample flow stays idle");
        if (fsm) fsm->setEnabled(false);
        return;
    }
    FsmEntity::currentFsm = fsm.get();
}

void SampleFlowHolder::OnDestroy() {
    if (_instance.get() != this) return;
    if (FsmEntity::currentFsm.get() == fsm.get()) FsmEntity::currentFsm = nullptr;
    _instance = nullptr;
}

}  // namespace QXPackage::Sample
