// The bridge between the program and the state machines that drive the screens
// and the phases of a game. One FsmEntity sits on the root of each state-machine
// template ("Fsm/{name}"), next to its machine. Running machines live in stacks
// under "[FsmObject]", which survives scene loads: the main stack, whose top is
// the receiver of the program's named events (currentFsm), and numbered parallel
// stacks (parallelFsm by id). Pushing an entry first removes every entry of the
// same stack whose layer is the same or higher; popping wakes the new top with
// the given event, else with "BACK" when its active state has that transition,
// else by sending it back to its previous state. Entries that ask for it report
// the current machine's state changes, "!Push" and "!Exit" through _OnStateChange.
//
// The start machines named in the framework settings are pushed once the start
// scene is the active one. Copies of templates keep the template's name exactly.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/fsm/Fsm.h"
#include "framework/QXAction.h"
#include "framework/UpdatableBehaviour.h"

namespace QXPackage {

class FsmEntity : public UpdatableBehaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.FsmEntity";
    using Stack = std::vector<engine::Ref<FsmEntity>>;

    // A higher number is a lower priority; see the push rule above.
    int layerNum = 0;
    engine::Ref<engine::Fsm> fsm;
    bool _occurStateChangeEvent = false;
    std::string _currentStateName;

    // (machine, state name or "!Push" or "!Exit").
    static inline QXAction<engine::Fsm*, std::string> _OnStateChange;
    static inline Stack fsmStack;
    static inline std::map<int, Stack> parallelStack;
    static inline engine::Ref<engine::SceneObject> fsmAnchor;
    static inline engine::Ref<engine::Fsm> currentFsm;
    static inline std::map<int, engine::Ref<engine::Fsm>> parallelFsm;

    // Start-up after the first scene: sets up the stacks and starts the start machines.
    static void OnLoad();
    static void StartFsm();
    static void OnSceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);
    // True once start-up found a start machine to run; pushes and pops need it.
    static bool stacksReady() { return _stacksReady; }

    static void PushFsmEntity(const std::string& fsmEntityName);
    static void PushFsmEntity(int parallelId, const std::string& fsmEntityName);
    static void PopFsmEntity(const std::string& eventName);
    static void PopFsmEntity(int parallelId, const std::string& eventName);
    static void PopFsmToRootEntity(const std::string& eventName);
    static void PopFsmToRootEntity(int parallelId, const std::string& eventName);

    // Sends an event to the current machine, or to parallel machine `parallelId`.
    // Without such a machine the send is logged and nothing else happens.
    static void SendEvent(const std::string& eventName);
    static void SendEvent(int parallelId, const std::string& eventName);

    // On a loaded template: a copy under parent, its entry returned.
    FsmEntity* InstaceFsmObj(engine::Transform* parent) const;
    // Destroys the entry's object at the end of the frame.
    void DestroyFsmObj();

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime, float currentRealTime) override;
    void OnFixedUpdate(float, float, float, float) override {}
    void OnLateUpdate(float, float, float, float) override {}
    void DoOnDisable() override;

    template <class V>
    void Fields(V& v) {
        UpdatableBehaviour::Fields(v);
        v("layerNum", layerNum);
        v("fsm", fsm);
        v("_occurStateChangeEvent", _occurStateChangeEvent);
        v("_currentStateName", _currentStateName);
    }

private:
    using SetReceiver = void (*)(int parallelId, engine::Fsm* machine);
    static void Push(Stack& stack, int parallelId, const std::string& name, SetReceiver setReceiver);
    static void Pop(Stack& stack, int parallelId, const std::string& eventName, SetReceiver setReceiver);
    static void PopToRoot(Stack& stack, int parallelId, const std::string& eventName,
                          SetReceiver setReceiver);
    static void WakeUp(FsmEntity* entry, int parallelId, const std::string& eventName,
                       SetReceiver setReceiver);
    static void SetCurrent(int, engine::Fsm* machine);
    static void SetParallel(int parallelId, engine::Fsm* machine);
    static bool Ready(const std::string& what);

    static inline bool _stacksReady = false;
    static inline int _sceneListener = 0;
};

}  // namespace QXPackage
