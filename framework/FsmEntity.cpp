/*
 * Runs state machines as stacks of objects copied from templates: one main stack, plus one stack
 * for each parallel id. OnLoad resets the shared state and starts the configured machines, at once
 * or when the start scene loads. The public push and pop calls check that the stacks are ready and
 * pass the shared Push, Pop and PopToRoot a setter, which records the machine that SendEvent will
 * reach. The entries also report state changes of the current machine through _OnStateChange.
 */
#include "framework/FsmEntity.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StartupHooks.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "framework/PrefQXPackage.h"

namespace QXPackage {

using engine::Fsm;
using engine::Log;

ENGINE_REFLECT(FsmEntity) {
    type.BaseType<UpdatableBehaviour>();
}

// ---- start-up ------------------------------------------------------------------

void FsmEntity::OnLoad() {
    // An earlier listener goes first; left in place, it could start the machines a second time.
    if (_sceneListener) engine::SceneManager::RemoveListener(_sceneListener);
    _sceneListener = 0;
    _stacksReady = false;
    fsmStack.clear();
    parallelStack.clear();
    parallelFsm.clear();
    currentFsm = nullptr;
    fsmAnchor = nullptr;

    const auto& pref = PrefQXPackage::Instance();
    if (!pref) {
        Log::Warning("no framework settings: no state machine starts");
        return;
    }
    // With no start machine configured _stacksReady stays false, so later pushes and pops are
    // refused with an error.
    if (pref->startFsmName.empty() && pref->startParallelFsmName.empty()) return;
    // Set before the scene check, so pushes are accepted while the start scene is still awaited;
    // their copies get no parent because fsmAnchor is null until StartFsm.
    _stacksReady = true;
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    if (!pref->startSceneName.empty() && (!active || active->name() != pref->startSceneName)) {
        _sceneListener = engine::SceneManager::OnSceneLoaded(&FsmEntity::OnSceneLoaded);
        return;
    }
    StartFsm();
}

void FsmEntity::OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode) {
    const auto& pref = PrefQXPackage::Instance();
    // Other scenes leave the listener in place; the start scene removes it, so loading that scene
    // again starts nothing.
    if (!pref || !scene || scene->name() != pref->startSceneName) return;
    engine::SceneManager::RemoveListener(_sceneListener);
    _sceneListener = 0;
    StartFsm();
}

void FsmEntity::StartFsm() {
    const auto& pref = PrefQXPackage::Instance();
    auto* anchor = engine::SceneObject::Create("[FsmObject]");
    engine::DontDestroyOnLoad(anchor);
    // Must be set before the pushes below, which parent their copies to it.
    fsmAnchor = anchor;
    if (!pref) return;
    if (!pref->startFsmName.empty()) PushFsmEntity(pref->startFsmName);
    if (!pref->startParallelFsmName.empty()) {
        PushFsmEntity(0, pref->startParallelFsmName);
        // The push may have failed, and the machine may lack the variable, so both are checked
        // before the id is written.
        auto it = parallelFsm.find(0);
        if (it != parallelFsm.end() && it->second)
            if (engine::FsmVariable* id = it->second->variables().FindInt("parellelId")) id->SetInt(0);
    }
}

// ---- stacks --------------------------------------------------------------------

bool FsmEntity::Ready(const std::string& what) {
    if (_stacksReady) return true;
    Log::Errorf(
        "state-machine stacks are not set up (no start machine in the framework settings): {} ignored", what);
    return false;
}

void FsmEntity::SetCurrent(int, Fsm* machine) {
    currentFsm = machine;
}
void FsmEntity::SetParallel(int parallelId, Fsm* machine) {
    parallelFsm[parallelId] = machine;
}

void FsmEntity::PushFsmEntity(const std::string& fsmEntityName) {
    if (!Ready("push of '" + fsmEntityName + "'")) return;
    Push(fsmStack, 0, fsmEntityName, &SetCurrent);
}

void FsmEntity::PushFsmEntity(int parallelId, const std::string& fsmEntityName) {
    if (!Ready("push of '" + fsmEntityName + "'")) return;
    // Indexing creates an empty stack for an id used for the first time.
    Push(parallelStack[parallelId], parallelId, fsmEntityName, &SetParallel);
}

void FsmEntity::PopFsmEntity(const std::string& eventName) {
    if (!Ready("pop")) return;
    Pop(fsmStack, 0, eventName, &SetCurrent);
}

void FsmEntity::PopFsmEntity(int parallelId, const std::string& eventName) {
    if (!Ready("pop")) return;
    Pop(parallelStack[parallelId], parallelId, eventName, &SetParallel);
}

void FsmEntity::PopFsmToRootEntity(const std::string& eventName) {
    if (!Ready("pop to root")) return;
    PopToRoot(fsmStack, 0, eventName, &SetCurrent);
}

void FsmEntity::PopFsmToRootEntity(int parallelId, const std::string& eventName) {
    if (!Ready("pop to root")) return;
    PopToRoot(parallelStack[parallelId], parallelId, eventName, &SetParallel);
}

void FsmEntity::Push(Stack& stack, int parallelId, const std::string& name, SetReceiver setReceiver) {
    // The template is checked before the stack is touched, so an unknown name leaves the running
    // machines as they are.
    engine::SceneObject* proto = engine::Resources::LoadTemplate("Fsm/" + name);
    const FsmEntity* entry = proto ? proto->GetComponent<FsmEntity>() : nullptr;
    if (!entry) {
        Log::Error("fsm not exist :" + name);
        return;
    }
    const int layer = entry->layerNum;
    // Raised before anything is popped, while the old top is still there to be passed on.
    if (!stack.empty())
        if (FsmEntity* top = stack.back().get(); top && top->_occurStateChangeEvent)
            _OnStateChange.Raise(top->fsm.get(), "!Push");
    // Removes entries whose layer is not below the new one, and entries already gone. Layers thus
    // rise strictly from bottom to top: on layers 0, 1, 2 a push of layer 1 removes 2 and 1 and
    // leaves 0, 1.
    while (!stack.empty()) {
        FsmEntity* top = stack.back().get();
        if (top && top->layerNum < layer) break;
        stack.pop_back();
        if (top) top->DestroyFsmObj();
    }
    FsmEntity* copy = entry->InstaceFsmObj(fsmAnchor ? fsmAnchor->transform() : nullptr);
    if (!copy) return;
    stack.emplace_back(copy);
    setReceiver(parallelId, copy->fsm.get());
}

void FsmEntity::Pop(Stack& stack, int parallelId, const std::string& eventName, SetReceiver setReceiver) {
    if (stack.empty()) return;
    FsmEntity* top = stack.back().get();
    stack.pop_back();
    if (top) top->DestroyFsmObj();
    if (stack.empty()) {
        // The last entry is gone, so there is no receiver and SendEvent only logs a warning.
        setReceiver(parallelId, nullptr);
        return;
    }
    WakeUp(stack.back().get(), parallelId, eventName, setReceiver);
}

void FsmEntity::PopToRoot(Stack& stack, int parallelId, const std::string& eventName,
                          SetReceiver setReceiver) {
    if (stack.empty()) return;
    // The bottom entry survives and is woken below even when it was the only one.
    while (stack.size() > 1) {
        FsmEntity* top = stack.back().get();
        stack.pop_back();
        if (top) top->DestroyFsmObj();
    }
    WakeUp(stack.back().get(), parallelId, eventName, setReceiver);
}

void FsmEntity::WakeUp(FsmEntity* entry, int parallelId, const std::string& eventName,
                       SetReceiver setReceiver) {
    Fsm* machine = entry ? entry->fsm.get() : nullptr;
    // The receiver is switched before the event goes out, so a SendEvent made in response already
    // reaches the woken machine.
    setReceiver(parallelId, machine);
    if (!machine) {
        Log::Error("the state machine below a popped one is gone; nothing to wake");
        return;
    }
    // A given event name takes precedence; without one, a "BACK" transition of the active state is
    // used, and failing that the machine returns to its previous state.
    if (!eventName.empty()) {
        machine->SendEvent(eventName);
        return;
    }
    if (const engine::FsmState* state = machine->activeState())
        for (const auto& t : state->transitions())
            if (t.eventName == "BACK") {
                machine->SendEvent("BACK");
                // Leaves the loop at once, since the event may have changed the active state whose
                // transitions are being walked.
                return;
            }
    machine->GotoPreviousState();
}

// ---- receivers -------------------------------------------------------------------

void FsmEntity::SendEvent(const std::string& eventName) {
    if (Fsm* machine = currentFsm.get()) {
        machine->SendEvent(eventName);
        return;
    }
    Log::Warningf("no current state machine to receive '{}'", eventName);
}

void FsmEntity::SendEvent(int parallelId, const std::string& eventName) {
    // Uses find, so an unknown id does not add an empty entry to the map.
    auto it = parallelFsm.find(parallelId);
    if (it != parallelFsm.end() && it->second) {
        it->second->SendEvent(eventName);
        return;
    }
    Log::Warningf("no parallel state machine {} to receive '{}'", parallelId, eventName);
}

// ---- entries -------------------------------------------------------------------

FsmEntity* FsmEntity::InstaceFsmObj(engine::Transform* parent) const {
    // The engine's copies keep the template's name, so there is no suffix to strip.
    return engine::Instantiate(this, parent);
}

void FsmEntity::DestroyFsmObj() {
    // Destroys the whole scene object, not just this component.
    engine::Destroy(sceneObject());
}

// Watches the current machine by comparing state names once per update, so a state left and
// entered again between two updates raises nothing.
void FsmEntity::OnUpdate(float, float, float, float) {
    if (!_occurStateChangeEvent) return;
    Fsm* machine = currentFsm.get();
    if (!machine) return;
    std::string name = machine->activeStateName();
    if (name == _currentStateName) return;
    Log::Info("state change " + name);
    _currentStateName = name;
    _OnStateChange.Raise(machine, name);
}

void FsmEntity::DoOnDisable() {
    // "!Exit" and "!Push" arrive in the place of a state name, so listeners must expect them
    // besides real states.
    if (_occurStateChangeEvent) _OnStateChange.Raise(currentFsm.get(), "!Exit");
    UpdatableBehaviour::DoOnDisable();
}

}  // namespace QXPackage

// Entry point of the whole start-up: the hook calls OnLoad, which compares the active scene with
// the configured one.
ENGINE_STARTUP_HOOK(AfterSceneLoad, QXPackageFsmEntityOnLoad) {
    QXPackage::FsmEntity::OnLoad();
}
