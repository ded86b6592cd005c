/*
 * Drives the frame loop of a single, lazily created instance and moves objects and components
 * through their lifecycle. Activation, attachment and scene loading feed Enable, which fills _live
 * and _pendingStart; Frame works through those lists, and destruction requests wait in a queue
 * until the frame's end. Callbacks may create, disable or destroy other objects, so many loops
 * walk snapshots held as Ref, or vectors moved aside, and check again before touching an entry.
 * Disable leaves holes in _live that CompactLive closes outside a pass. Only the posted functions
 * are guarded by a lock; the rest belongs to the main thread.
 */
#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/ObjectBuilder.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::unique_ptr<Runtime>& Instance() {
    static std::unique_ptr<Runtime> instance;
    return instance;
}

struct StandingHook {
    FramePhase phase;
    int order;
    std::function<void()> fn;
};

// A function-local static is built on first use, so modules can register during static
// initialisation whatever order their files are initialised in.
std::vector<StandingHook>& StandingHooks() {
    static std::vector<StandingHook> hooks;
    return hooks;
}

// Guards g_posted, which other threads append to while Frame and Reset empty it.
std::mutex g_postMutex;
std::vector<std::function<void()>> g_posted;

// Lists a parent before its children. Callers walk the finished list, so callbacks can change the
// hierarchy without disturbing the traversal.
void PreOrder(SceneObject* o, std::vector<SceneObject*>& out) {
    out.push_back(o);
    for (auto* c : o->transform()->children()) PreOrder(c->sceneObject(), out);
}

}  // namespace

Time::State Time::s;

// The persistent scene is kept outside _scenes, which is why a Single load leaves its objects
// alone. Standing hooks are sorted in a copy; the stable sort keeps registration order between
// hooks of equal order.
Runtime::Runtime() : _ddol(std::make_unique<Scene>("DontDestroyOnLoad")) {
    _ddol->_loaded = true;
    auto standing = StandingHooks();
    std::stable_sort(standing.begin(), standing.end(),
                     [](const StandingHook& a, const StandingHook& b) { return a.order < b.order; });
    for (auto& h : standing) AddPhaseHook(h.phase, h.fn);
}

// A runtime that already exists gets the hook appended behind its present ones; sorting by order
// takes place only in the constructor. The constant result allows the call to initialise a static
// variable.
bool Runtime::AddStandingHook(FramePhase phase, int order, std::function<void()> fn) {
    StandingHooks().push_back({phase, order, std::move(fn)});
    if (auto& i = Instance()) i->AddPhaseHook(phase, StandingHooks().back().fn);
    return true;
}

Runtime& Runtime::Get() {
    auto& i = Instance();
    if (!i) i.reset(new Runtime());
    return *i;
}

// Shutdown comes first so that OnDisable and OnDestroy still see the old clock and cached
// resources. The clock and the posted functions live outside the instance, so replacing it would
// not clear them.
void Runtime::Reset() {
    auto& i = Instance();
    if (i) i->Shutdown();
    i.reset(new Runtime());
    Time::s = Time::State{};
    {
        std::lock_guard lock(g_postMutex);
        g_posted.clear();
    }
    Application::ResetState();
    Resources::ClearCache();
}

void Runtime::Post(std::function<void()> fn) {
    std::lock_guard lock(g_postMutex);
    g_posted.push_back(std::move(fn));
}

int Runtime::AddPhaseHook(FramePhase phase, std::function<void()> fn) {
    int id = _nextHookId++;
    _hooks.push_back({id, phase, std::move(fn)});
    return id;
}

// Only empties the slot, because RunHooks may be walking _hooks by index; RunHooks erases emptied
// slots after its loop. An unknown id has no effect.
void Runtime::RemovePhaseHook(int id) {
    for (auto& h : _hooks)
        if (h.id == id) h.fn = nullptr;
}

void Runtime::RunHooks(FramePhase phase) {
    // The size is read again each turn, so a hook added for this phase by a running hook is also
    // called in this pass.
    for (size_t i = 0; i < _hooks.size(); ++i)
        if (_hooks[i].phase == phase && _hooks[i].fn) {
            // The copy keeps the callable alive if the hook removes itself or if adding another
            // reallocates _hooks.
            auto fn = _hooks[i].fn;
            fn();
        }
    std::erase_if(_hooks, [](const Hook& h) { return !h.fn; });
}

// Disabled behaviours leave null slots until compaction: 10 slots with 2 holes mean 8 live
// behaviours.
size_t Runtime::liveBehaviourCount() const {
    return _live.size() - _liveHoles;
}

// ---- frame -------------------------------------------------------------------

void Runtime::Frame(float realDelta) {
    auto& s = Time::s;
    if (realDelta < 0) realDelta = 0;
    ++s.frameCount;
    s.unscaledDeltaTime = realDelta;
    // The cap applies before the scale. With a maximum of 0.1 and a scale of 2, a frame of 0.5
    // seconds advances scaled time by 0.2, while unscaled time advances by the full 0.5.
    s.deltaTime = std::min(realDelta, s.maximumDeltaTime) * s.timeScale;
    s.smoothDeltaTime = s.frameCount == 1 ? s.deltaTime : s.smoothDeltaTime * 0.8f + s.deltaTime * 0.2f;
    s.time += s.deltaTime;
    s.unscaledTime += realDelta;
    s.realtime += realDelta;

    ProcessSceneLoads();
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(g_postMutex);
        // Swapping under the lock and calling outside it lets a posted function call Post without
        // deadlocking; what it posts runs next frame.
        posted.swap(g_posted);
    }
    for (auto& fn : posted) fn();

    RunHooks(FramePhase::Input);
    // Behaviours need their Start before a fixed step can reach them, since RunPass skips those
    // not started. The second call below picks up those enabled during the fixed steps.
    RunStarts();

    // Fixed steps catch up with scaled time.
    while (s.fixedDeltaTime > 0 && s.fixedTime + s.fixedDeltaTime <= s.time + 1e-6f) {
        // With a step of 0.02 and both clocks at 0, a frame of 0.05 runs two steps, to 0.04, and
        // the remaining 0.01 carries over. The small tolerance in the condition keeps rounding
        // from postponing a step that is due, and a step of zero skips the loop, which would
        // otherwise not end.
        s.fixedTime += s.fixedDeltaTime;
        // At half speed, a step of 0.02 scaled seconds covers 0.04 real seconds. The test avoids
        // dividing by a zero time scale.
        s.fixedUnscaledDeltaTime = s.timeScale > 0 ? s.fixedDeltaTime / s.timeScale : s.fixedDeltaTime;
        s.fixedUnscaledTime += s.fixedUnscaledDeltaTime;
        s.inFixedStep = true;
        RunPass(&Component::FixedUpdate);
        ++_routines.fixedStepCount;
        _routines.RunFixedPhase();
        RunHooks(FramePhase::Physics);
        s.inFixedStep = false;
    }

    RunStarts();
    RunPass(&Component::Update);
    _routines.RunUpdatePhase();
    RunHooks(FramePhase::Tween);
    RunPass(&Component::LateUpdate);
    RunHooks(FramePhase::Layout);
    RunHooks(FramePhase::Render);
    _routines.RunEndOfFramePhase();
    RunHooks(FramePhase::EndOfFrame);
    ProcessDestroyQueue();
    // Runs after the destroy queue, so the holes left by this frame's destruction are closed too.
    CompactLive();
}

void Runtime::RunStarts() {
    // Start runs once, before the first update, for every behaviour enabled by now.
    while (!_pendingStart.empty()) {
        // Start may enable more behaviours, which append to _pendingStart. Moving the list aside
        // keeps this iteration valid, and the outer loop repeats until no new ones arrive.
        auto pending = std::move(_pendingStart);
        _pendingStart.clear();
        for (auto& ref : pending) {
            Behaviour* b = ref.get();
            // A behaviour switched off and on again before its Start is queued twice, and _started
            // drops the second entry. One that is disabled now is skipped without being marked, so
            // Enable queues it again later.
            if (!b || b->_started || !b->_live || b->_destroyPending) continue;
            b->_started = true;
            b->Start();
        }
    }
}

void Runtime::SetApplicationFocus(bool hasFocus) {
    if (_appPaused == !hasFocus) return;
    _appPaused = !hasFocus;
    Log::Infof("application {}", hasFocus ? "resumed" : "paused");
    // Callbacks may disable or destroy other behaviours, so both rounds use Refs and test isLive
    // again. The focus round finishes before the first pause call.
    std::vector<Ref<Behaviour>> live;
    for (Behaviour* b : _live)
        if (b) live.emplace_back(b);
    for (auto& b : live)
        if (b && b->isLive()) b->OnApplicationFocus(hasFocus);
    for (auto& b : live)
        if (b && b->isLive()) b->OnApplicationPause(!hasFocus);
}

// Calls one hook on the started behaviours in _live. Slots emptied by Disable during the pass are
// null and skipped, and the raised _passDepth stops CompactLive from shifting entries under the
// index.
void Runtime::RunPass(void (Component::*hook)()) {
    ++_passDepth;
    // Behaviours enabled during the pass take their first call next frame.
    size_t n = _live.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = _live[i];
        if (!b || !b->_started) continue;
        (b->*hook)();
    }
    --_passDepth;
}

// Closes the gaps while keeping the call order, and updates each moved behaviour's index, which
// Disable relies on. [A, null, B] becomes [A, B], and B's index goes from 2 to 1.
void Runtime::CompactLive() {
    if (_passDepth > 0 || _liveHoles == 0) return;
    size_t w = 0;
    for (size_t r = 0; r < _live.size(); ++r) {
        if (!_live[r]) continue;
        _live[r]->_liveIndex = int(w);
        _live[w++] = _live[r];
    }
    _live.resize(w);
    _liveHoles = 0;
}

// ---- lifecycle -----------------------------------------------------------------

void Runtime::Enable(Component* c) {
    if (c->_live || c->_destroyPending) return;
    c->_live = true;
    if (c->isBehaviour()) {
        auto* b = static_cast<Behaviour*>(c);
        b->_liveIndex = int(_live.size());
        _live.push_back(b);
        if (!b->_started) _pendingStart.emplace_back(b);
    }
    c->OnEnable();
}

void Runtime::Disable(Component* c) {
    if (!c->_live) return;
    c->_live = false;
    if (c->isBehaviour()) {
        auto* b = static_cast<Behaviour*>(c);
        if (b->_liveIndex >= 0 && size_t(b->_liveIndex) < _live.size() && _live[b->_liveIndex] == b) {
            // The slot is emptied, not erased, because a pass may be walking _live by index and
            // the other behaviours' stored indices must stay right.
            _live[b->_liveIndex] = nullptr;
            ++_liveHoles;
        }
        b->_liveIndex = -1;
        _routines.StopOwner(b);
    }
    c->OnDisable();
}

// Wakes and enables a subtree, parents first. Each component gets Awake and then OnEnable before
// the next component is handled, so an Awake cannot count on later components being awake. Objects
// that are inactive themselves are skipped, and disabled behaviours get Awake but not OnEnable.
void Runtime::Activate(SceneObject* root) {
    if (!root->activeInHierarchy()) return;
    std::vector<SceneObject*> order;
    PreOrder(root, order);
    std::vector<Ref<SceneObject>> refs(order.begin(), order.end());
    for (auto& ref : refs) {
        SceneObject* o = ref.get();
        if (!o || !o->activeInHierarchy() || o->_destroyPending) continue;
        // Components added while this runs are handled by AttachComponent itself.
        std::vector<Ref<Component>> comps;
        for (auto& c : o->_components) comps.emplace_back(c.get());
        for (auto& cref : comps) {
            Component* c = cref.get();
            if (!c || c->_destroyPending || !o->activeInHierarchy()) continue;
            if (!c->_awake) {
                c->_awake = true;
                c->Awake();
            }
            // Awake may have destroyed this component or deactivated its object, so both are
            // looked up again.
            c = cref.get();
            if (!c || !o->activeInHierarchy()) continue;
            if (!c->isBehaviour() || static_cast<Behaviour*>(c)->enabled()) Enable(c);
        }
    }
}

// Does not ask whether the objects are active: Disable ignores components that are not live, so
// repeating the call does no harm.
void Runtime::Deactivate(SceneObject* root) {
    std::vector<SceneObject*> order;
    PreOrder(root, order);
    std::vector<Ref<SceneObject>> refs(order.begin(), order.end());
    for (auto& ref : refs) {
        SceneObject* o = ref.get();
        if (!o) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : o->_components) comps.emplace_back(c.get());
        for (auto& cref : comps)
            if (Component* c = cref.get()) Disable(c);
    }
}

void Runtime::SetEnabled(Behaviour* b, bool enabled) {
    if (b->_enabled == enabled) return;
    b->_enabled = enabled;
    SceneObject* o = b->sceneObject();
    // On an inactive object only the flag changes; Activate reads it when the object becomes
    // active.
    if (!o || !o->activeInHierarchy()) return;
    if (enabled) {
        if (!b->_awake) {
            b->_awake = true;
            b->Awake();
        }
        Enable(b);
    } else {
        Disable(b);
    }
}

// The returned pointer is owned by _objects. The Transform is installed directly, without
// AttachComponent, so its Awake and OnEnable wait for Activate. With a parent, the scene argument
// is ignored and the parent's scene is taken; a child of a prototype becomes a prototype as well.
SceneObject* Runtime::NewObject(std::string name, Transform* parent, Scene* scene, bool prototype) {
    auto obj = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
    SceneObject* raw = obj.get();
    raw->_prototype = prototype;
    auto t = std::make_unique<Transform>();
    t->_owner = raw;
    t->_type = TypeRegistry::Of(*t);
    raw->_transform = t.get();
    raw->_components.push_back(std::move(t));
    _objects[raw] = std::move(obj);
    if (parent) {
        raw->_transform->_parent = parent;
        parent->_children.push_back(raw->_transform);
        raw->_scene = parent->sceneObject()->_scene;
        raw->_prototype = raw->_prototype || parent->sceneObject()->_prototype;
    } else if (!prototype) {
        // A root goes to the given scene, else the active one, else the persistent one, so it has
        // a home even before a scene is loaded.
        MoveToRoot(raw, scene ? scene : (_active ? _active : _ddol.get()));
    }
    return raw;
}

// Owner and type are set before Awake, which can use them. On an active object Awake and OnEnable
// run inside this call; on an inactive one they wait for Activate.
void Runtime::AttachComponent(SceneObject* owner, std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_owner = owner;
    c->_type = TypeRegistry::Of(*c);
    owner->_components.push_back(std::move(component));
    if (owner->activeInHierarchy()) {
        c->_awake = true;
        c->Awake();
        if (!c->_destroyPending && owner->activeInHierarchy() &&
            (!c->isBehaviour() || static_cast<Behaviour*>(c)->enabled()))
            Enable(c);
    }
}

void Runtime::MoveToRoot(SceneObject* object, Scene* scene) {
    // Leaving the old list first keeps the object from being listed as a root twice. The
    // transform's parent link is not touched here, so a caller moving a child must clear it.
    RemoveRoot(object);
    object->_scene = scene;
    scene->_roots.push_back(object);
    std::vector<SceneObject*> order;
    PreOrder(object, order);
    for (auto* o : order) o->_scene = scene;
}

// Harmless for an object that is not a root, since erase then finds no match. It needs the old
// _scene, so callers must run it before changing that field.
void Runtime::RemoveRoot(SceneObject* object) {
    if (object->_scene) std::erase(object->_scene->_roots, object);
}

void Runtime::AdoptPrototype(SceneObject* object) {
    RemoveRoot(object);
    object->_scene = nullptr;
    std::vector<SceneObject*> order;
    PreOrder(object, order);
    for (auto* o : order) {
        o->_prototype = true;
        o->_scene = nullptr;
    }
}

// ---- destruction ---------------------------------------------------------------

void Runtime::QueueDestroy(Object* object, float delay) {
    if (!object) return;
    if (auto* so = dynamic_cast<SceneObject*>(object)) {
        if (so->_destroyPending) return;
        if (delay <= 0) {
            std::vector<SceneObject*> order;
            PreOrder(so, order);
            for (auto* o : order) o->_destroyPending = true;
        }
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("a Transform cannot be destroyed; destroy its scene object instead");
            return;
        }
        if (c->_destroyPending) return;
        if (delay <= 0) c->_destroyPending = true;
    }
    // At time 10, a delay of 2 gives a due time of 12.
    _destroyQueue.push_back({Ref<Object>(object), double(Time::time()) + delay});
}

void Runtime::ProcessDestroyQueue() {
    // Requests made by callbacks during this loop land in the emptied queue and wait for the next
    // call. Entries not yet due are put back, and those whose target has already gone, for example
    // with its parent, are dropped.
    auto queue = std::move(_destroyQueue);
    _destroyQueue.clear();
    for (auto& e : queue) {
        Object* o = e.target.get();
        if (!o) continue;
        if (e.due > double(Time::time())) {
            _destroyQueue.push_back(e);
            continue;
        }
        if (auto* so = dynamic_cast<SceneObject*>(o))
            DestroyNow(so);
        else if (auto* c = dynamic_cast<Component*>(o))
            DestroyComponentNow(c);
    }
}

// Works in stages over the subtree: mark, disable, call OnDestroy, then unlink and free. Thus the
// OnDisable calls come before the first OnDestroy made here, and the objects still exist while
// those callbacks run.
void Runtime::DestroyNow(SceneObject* object) {
    std::vector<SceneObject*> order;
    PreOrder(object, order);
    for (auto* o : order) o->_destroyPending = true;
    std::vector<Ref<SceneObject>> refs(order.begin(), order.end());
    for (auto& r : refs)
        if (auto* o = r.get())
            for (auto& c : o->_components) Disable(c.get());
    for (auto& r : refs)
        if (auto* o = r.get())
            for (size_t i = 0; i < o->_components.size(); ++i) {
                Component* c = o->_components[i].get();
                c->_destroyPending = true;
                if (c->_awake) {
                    // Cleared before the call so that a nested destruction cannot deliver
                    // OnDestroy twice.
                    c->_awake = false;
                    c->OnDestroy();
                }
            }
    // A callback may already have freed this object. The address is only looked up here, not
    // followed.
    if (!_objects.count(object)) return;
    if (Transform* p = object->_transform->_parent) {
        std::erase(p->_children, object->_transform);
        object->_transform->_parent = nullptr;
    } else {
        // Without the unlinking, the scene's root list would keep a pointer to freed memory.
        RemoveRoot(object);
    }
    Free(object);
}

void Runtime::Free(SceneObject* object) {
    // Children first, so that nothing points at a freed parent.
    auto children = object->_transform->_children;
    for (auto* c : children) Free(c->sceneObject());
    object->_transform->_children.clear();
    // Erasing the owner frees the object with its components, and their handles then make
    // remaining Refs read null.
    _objects.erase(object);
}

void Runtime::DestroyComponentNow(Component* c) {
    SceneObject* o = c->sceneObject();
    c->_destroyPending = true;
    Disable(c);
    if (c->_awake) {
        c->_awake = false;
        c->OnDestroy();
    }
    if (!o) return;
    // The search comes after the callbacks because they may have changed the list. Erasing the
    // entry frees c, so it must not be used afterwards.
    auto& list = o->_components;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) {
            list.erase(it);
            break;
        }
}

void Runtime::Shutdown() {
    // Stops a callback that calls Shutdown from starting a second teardown inside the first.
    if (_shuttingDown) return;
    _shuttingDown = true;
    std::vector<SceneObject*> roots;
    for (auto& s : _scenes)
        for (auto* r : s->_roots) roots.push_back(r);
    for (auto* r : _ddol->_roots) roots.push_back(r);
    std::vector<SceneObject*> all;
    for (auto* r : roots) PreOrder(r, all);
    std::vector<Ref<SceneObject>> refs(all.begin(), all.end());
    for (auto& r : refs)
        if (auto* o = r.get())
            for (auto& c : o->_components) Disable(c.get());
    for (auto& r : refs)
        if (auto* o = r.get())
            for (auto& c : o->_components)
                if (c->_awake) {
                    c->_awake = false;
                    c->_destroyPending = true;
                    c->OnDestroy();
                }
    _routines.Clear();
    for (auto& s : _scenes) s->_roots.clear();
    _ddol->_roots.clear();
    _live.clear();
    _pendingStart.clear();
    // Prototypes stand in no root list, so they are freed here without OnDisable or OnDestroy.
    _objects.clear();
    _scenes.clear();
    _active = nullptr;
    _shuttingDown = false;
}

// ---- scenes --------------------------------------------------------------------

Scene* Runtime::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    // The document is read before anything is torn down, so a failed load leaves the present
    // scenes as they were.
    auto doc = Resources::LoadJsonDocument("Scenes/" + name);
    if (!doc) {
        Log::Errorf("scene '{}' could not be loaded", name);
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        auto old = std::move(_scenes);
        _scenes.clear();
        Scene* previous = _active;
        _active = nullptr;
        for (auto& s : old) {
            // DestroyNow removes entries from the scene's own list, so the loop needs a copy. The
            // lookup below skips roots that an earlier root's callbacks have already freed.
            auto roots = s->_roots;
            for (auto* r : roots)
                if (_objects.count(r)) DestroyNow(r);
            s->_loaded = false;
        }
        (void)previous;
    }
    _scenes.push_back(std::make_unique<Scene>(name));
    Scene* scene = _scenes.back().get();
    scene->_buildIndex = int(_scenes.size()) - 1;
    // After a Single load this is null, because _active was cleared above; listeners therefore do
    // not receive a pointer to a freed scene.
    Scene* previousActive = _active;
    if (mode == LoadSceneMode::Single || !_active) _active = scene;
    std::vector<SceneObject*> roots = BuildScene(*doc, scene);
    scene->_loaded = true;
    for (auto* r : roots)
        if (_objects.count(r)) Activate(r);
    if (_active != previousActive)
        for (auto& [id, fn] : std::map(_activeListeners)) fn(previousActive, _active);
    // Iterating over a copy lets a listener add or remove listeners; such changes take effect from
    // the next notification.
    for (auto& [id, fn] : std::map(_loadedListeners)) fn(scene, mode);
    return scene;
}

// The load waits for ProcessSceneLoads at the start of a frame, so scenes are not replaced in the
// middle of an update pass. Without an operation there is no countdown.
void Runtime::QueueSceneLoad(const std::string& name, LoadSceneMode mode,
                             std::shared_ptr<AsyncOperation> op) {
    // An asynchronous load reports its progress over three frames before the scene arrives.
    const int frames = op ? 3 : 0;
    _sceneLoads.push_back({name, mode, std::move(op), frames});
}

void Runtime::ProcessSceneLoads() {
    if (_sceneLoads.empty()) return;
    auto loads = std::move(_sceneLoads);
    _sceneLoads.clear();
    for (auto& l : loads) {
        if (l.op) {
            // From a progress of 0, three calls report 0.3, 0.6 and 0.9; the fourth loads the
            // scene if activation is allowed. Otherwise the entry is queued again and stays at
            // 0.9.
            if (l.framesLeft > 0) {
                --l.framesLeft;
                l.op->_progress = std::min(0.9f, l.op->_progress + 0.3f);
                _sceneLoads.push_back(l);
                continue;
            }
            if (!l.op->allowSceneActivation) {
                l.op->_progress = 0.9f;
                _sceneLoads.push_back(l);
                continue;
            }
        }
        LoadSceneNow(l.name, l.mode);
        if (l.op) {
            l.op->_progress = 1.0f;
            l.op->_done = true;
            // Called last, so the callback sees the operation as done with its progress at 1.
            if (l.op->completed) l.op->completed();
        }
    }
}

// Unloads only the first scene with this name, even if it was loaded additively more than once.
// Returns false when none matches.
bool Runtime::UnloadSceneNow(const std::string& name) {
    for (auto it = _scenes.begin(); it != _scenes.end(); ++it) {
        if ((*it)->name() != name) continue;
        auto roots = (*it)->_roots;
        for (auto* r : roots)
            if (_objects.count(r)) DestroyNow(r);
        (*it)->_loaded = false;
        Scene* gone = it->get();
        // Keeps the Scene alive after its entry is erased, because the listeners below still
        // receive it as the previous scene.
        auto keep = std::move(*it);
        _scenes.erase(it);
        if (_active == gone) {
            _active = _scenes.empty() ? nullptr : _scenes.front().get();
            for (auto& [id, fn] : std::map(_activeListeners)) fn(gone, _active);
        }
        return true;
    }
    return false;
}

// Refuses null, unloaded scenes and the persistent scene. Choosing the scene that is already
// active succeeds without notifying listeners.
bool Runtime::SetActiveScene(Scene* scene) {
    if (!scene || !scene->_loaded || scene == _ddol.get()) return false;
    Scene* previous = _active;
    _active = scene;
    if (previous != scene)
        for (auto& [id, fn] : std::map(_activeListeners)) fn(previous, scene);
    return true;
}

int Runtime::AddSceneLoadedListener(std::function<void(Scene*, LoadSceneMode)> fn) {
    int id = _nextListenerId++;
    _loadedListeners[id] = std::move(fn);
    return id;
}

int Runtime::AddActiveSceneListener(std::function<void(Scene*, Scene*)> fn) {
    int id = _nextListenerId++;
    _activeListeners[id] = std::move(fn);
    return id;
}

// Both listener kinds draw ids from one counter, so an id occurs in at most one map and erasing
// from both cannot remove a stranger.
void Runtime::RemoveSceneListener(int id) {
    _loadedListeners.erase(id);
    _activeListeners.erase(id);
}

}  // namespace engine
