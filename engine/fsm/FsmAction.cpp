/*
 * Keeps the process-wide table that maps an action's type name to the function binding its
 * parameters, and passes an action's events on to its machine.
 */
#include "engine/fsm/FsmAction.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/fsm/Fsm.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {
std::map<std::string, FsmBindFields>& Binders() {
    // Constructed on first use, so the table exists even for a caller that runs during static
    // initialisation.
    static std::map<std::string, FsmBindFields> binders;
    return binders;
}
}  // namespace

ENGINE_REFLECT(FsmAction) {}

void detail::AddFsmActionBinder(const std::string& typeName, FsmBindFields bind) {
    Binders()[typeName] = std::move(bind);
}

const FsmBindFields* FindFsmActionBinder(const std::string& typeName) {
    auto it = Binders().find(typeName);
    // The pointer stays valid when more types are registered, because std::map does not move its
    // elements.
    return it == Binders().end() ? nullptr : &it->second;
}

SceneObject* FsmAction::owner() const {
    return _fsm ? _fsm->sceneObject() : nullptr;
}

void FsmAction::SendEvent(const std::string& eventName) {
    if (!_fsm) {
        Log::Warningf("event '{}' sent by an action that runs in no machine", eventName);
        return;
    }
    _fsm->SendEvent(eventName);
}

}  // namespace engine
