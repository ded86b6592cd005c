/*
 * Answers the scene initialisation late: InitScene stores the callback, because the delayed call
 * goes by name and carries no arguments, and InitEnd runs it.
 */
#include "samples/sample/SampleInitSceneSub.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

ENGINE_REFLECT(SampleInitSceneSub) {
    type.BaseType<QXPackage::InitSceneFromPM>();
    type.Method("InitEnd", &SampleInitSceneSub::InitEnd);
}

void SampleInitSceneSub::InitScene(std::function<void()> callback) {
    engine::Log::Info("Scene Init A");
    _callback = std::move(callback);
    Invoke("InitEnd", 1.0f);
}

void SampleInitSceneSub::InitEnd() {
    engine::Log::Info("Scene Init B");
    // Calling an empty std::function would throw.
    if (_callback) _callback();
}
