/*
 * Looks the target up by path on each use instead of keeping a pointer, so entering, leaving and
 * checking each act on the hierarchy as it is at that moment.
 */
#include "engine/fsm/ActivateGameObject.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REFLECT(ActivateGameObject) {
    RegisterFsmAction(type);
}

SceneObject* ActivateGameObject::Target() const {
    SceneObject* root = owner();
    if (!root || childPath.empty()) return root;
    Transform* t = root->transform()->Find(childPath);
    return t ? t->sceneObject() : nullptr;
}

void ActivateGameObject::OnEnter() {
    if (SceneObject* target = Target())
        target->SetActive(activate);
    else
        Log::Warningf("ActivateGameObject: no object '{}' below the machine", childPath);
    // Finishes even when the target is missing, so a bad path does not hold back the state's
    // FINISHED event.
    Finish();
}

void ActivateGameObject::OnExit() {
    if (!resetOnExit) return;
    // Sets the opposite of activate, not a remembered state: with activate true, an object that
    // was already on before entry is switched off here.
    if (SceneObject* target = Target()) target->SetActive(!activate);
}

std::string ActivateGameObject::ErrorCheck() {
    return owner() && !Target() ? "no object '" + childPath + "' below the machine" : std::string();
}

}  // namespace engine
