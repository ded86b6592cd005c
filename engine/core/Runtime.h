// The frame loop and the owner of every scene object. One frame runs: scene
// loads, posted main-thread work, input and UI events, zero or more fixed steps
// (fixed hooks, fixed-step routines, physics), pending Start calls, Update,
// routines and delayed calls, tweens, LateUpdate, layout, rendering, end-of-frame
// routines, then deferred destruction.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

class Behaviour;
class Component;
class SceneObject;
class Transform;

enum class FramePhase { Input, Physics, Tween, Layout, Render, EndOfFrame };

class Runtime {
public:
    static Runtime& Get();
    // Shuts the current world down (disable, then destroy every component) and starts afresh.
    static void Reset();

    void Frame(float realDelta);
    // The window lost or regained the focus: live behaviours hear OnApplicationFocus,
    // then OnApplicationPause. Repeating the current state does nothing.
    void SetApplicationFocus(bool hasFocus);
    bool applicationPaused() const { return _appPaused; }
    // Quit: every live component is disabled, then destroyed.
    void Shutdown();

    RoutineScheduler& routines() { return _routines; }
    int AddPhaseHook(FramePhase phase, std::function<void()> fn);
    void RemovePhaseHook(int id);
    // A hook that every runtime (also one made by Reset) installs when it is created,
    // before its own hooks; lower order runs first within a phase. Engine modules
    // (input, UI layout, rendering) register theirs at static initialisation.
    static bool AddStandingHook(FramePhase phase, int order, std::function<void()> fn);
    // Thread-safe: runs fn on the main thread at the start of the next frame.
    static void Post(std::function<void()> fn);

    // Scenes.
    Scene* activeScene() const { return _active; }
    Scene* dontDestroyScene() { return _ddol.get(); }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return _scenes; }
    Scene* LoadSceneNow(const std::string& name, LoadSceneMode mode);
    void QueueSceneLoad(const std::string& name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op);
    bool UnloadSceneNow(const std::string& name);
    bool SetActiveScene(Scene* scene);
    int AddSceneLoadedListener(std::function<void(Scene*, LoadSceneMode)> fn);
    int AddActiveSceneListener(std::function<void(Scene*, Scene*)> fn);
    void RemoveSceneListener(int id);

    // Objects (used by SceneObject, Instantiate and the loaders).
    SceneObject* NewObject(std::string name, Transform* parent, Scene* scene, bool prototype = false);
    void AttachComponent(SceneObject* owner, std::unique_ptr<Component> component);
    void Activate(SceneObject* root);
    void Deactivate(SceneObject* root);
    void SetEnabled(Behaviour* behaviour, bool enabled);
    void QueueDestroy(Object* object, float delay);
    void DestroyNow(SceneObject* object);
    void DestroyComponentNow(Component* component);
    void MoveToRoot(SceneObject* object, Scene* scene);
    void RemoveRoot(SceneObject* object);
    // A prototype keeps a loaded template; it lives outside every scene.
    void AdoptPrototype(SceneObject* object);
    size_t objectCount() const { return _objects.size(); }
    size_t liveBehaviourCount() const;

private:
    Runtime();
    void RunStarts();
    void RunPass(void (Component::*hook)());
    void RunHooks(FramePhase phase);
    void ProcessDestroyQueue();
    void ProcessSceneLoads();
    void CompactLive();
    void Free(SceneObject* object);
    void Enable(Component* c);
    void Disable(Component* c);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> _objects;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _ddol;
    Scene* _active = nullptr;
    std::vector<Behaviour*> _live;
    size_t _liveHoles = 0;
    int _passDepth = 0;
    std::vector<Ref<Behaviour>> _pendingStart;
    struct DestroyEntry {
        Ref<Object> target;
        double due;
    };
    std::vector<DestroyEntry> _destroyQueue;
    RoutineScheduler _routines;
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> _hooks;
    int _nextHookId = 1;
    struct SceneLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> op;
        int framesLeft;
    };
    std::vector<SceneLoad> _sceneLoads;
    std::map<int, std::function<void(Scene*, LoadSceneMode)>> _loadedListeners;
    std::map<int, std::function<void(Scene*, Scene*)>> _activeListeners;
    int _nextListenerId = 1;
    bool _shuttingDown = false;
    bool _appPaused = false;
};

}  // namespace engine
