/*
 * Hosts routines on one persistent object. Starting and stopping both go through Instance, which
 * creates the runner whenever its reference is empty, and both find the list entry by the name
 * NameOf builds from the handle's id.
 */
#include "framework/ui/RoutineRunner.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

ENGINE_REFLECT(RoutineRunner) {}

RoutineRunner* RoutineRunner::Instance() {
    if (!_instance) {
        auto* o = engine::SceneObject::Create("[RoutineRunner]");
        engine::DontDestroyOnLoad(o);
        _instance = o->AddComponent<RoutineRunner>();
    }
    return _instance.get();
}

std::string RoutineRunner::NameOf(const engine::RoutineHandle& handle) {
    return "routine #" + std::to_string(handle.id());
}

engine::RoutineHandle RoutineRunner::StartExtraRoutine(engine::Routine routine) {
    RoutineRunner* runner = Instance();
    engine::RoutineHandle handle = runner->StartRoutine(std::move(routine));
    runner->routineList.push_back(NameOf(handle));
    return handle;
}

void RoutineRunner::StopExtraRoutine(const engine::RoutineHandle& handle) {
    RoutineRunner* runner = Instance();
    auto& list = runner->routineList;
    // Only the list depends on finding an entry: StopRoutine is called for the handle either way.
    if (auto it = std::find(list.begin(), list.end(), NameOf(handle)); it != list.end()) list.erase(it);
    runner->StopRoutine(handle);
}

}  // namespace QXPackage
