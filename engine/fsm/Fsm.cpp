/*
 * Runs a graph of states: Build turns the graph's definitions into states, actions and variables,
 * Begin enters the start state, and events or finished actions choose the next one. A change is
 * stored in _pending and carried out by Drain, which loops over SwitchTo, so an event sent by an
 * action does not leave the state while that action is still running. _processing marks a step in
 * progress, during which requests only fill _pending. Calls into actions may destroy the machine,
 * so a Ref to it is tested after them before members are touched again.
 */
#include "engine/fsm/Fsm.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmBinder.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ENGINE_REFLECT(Fsm) {}

Fsm::Fsm(const Fsm& other) : Behaviour(other), _fsmName(other._fsmName), _graph(other._graph) {}

Fsm::~Fsm() = default;

std::string Fsm::fsmName() const {
    if (!_fsmName.empty()) return _fsmName;
    if (_graph) return _graph->name();
    return sceneObject() ? sceneObject()->name() : std::string();
}

std::string Fsm::activeStateName() const {
    return _active ? _active->name() : std::string();
}

FsmState* Fsm::FindState(const std::string& name) const {
    for (auto& s : _states)
        if (s->name() == name) return s.get();
    return nullptr;
}

void Fsm::SetGraph(std::shared_ptr<FsmGraph> graph) {
    // Rebuilding would destroy the states and actions that the current step is walking through.
    if (_processing) {
        Log::Errorf("machine '{}': its graph cannot be replaced while it runs an action", fsmName());
        return;
    }
    _graph = std::move(graph);
    bool wasStarted = _started;
    _started = false;
    Build();
    if (wasStarted) Begin();
}

// ---- building ----------------------------------------------------------------

void Fsm::Build() {
    // These pointers lead into _states, and bound holders in the actions lead into _variables, so
    // the pointers go first, then the states, then the variables.
    _active = _previous = _pending = nullptr;
    _global.clear();
    _states.clear();
    _variables.Clear();
    _built = false;
    if (!_graph) return;
    _graph->BuildVariables(_variables);
    for (auto& def : _graph->states) _states.push_back(std::make_unique<FsmState>(this, def.name));
    LoadContext ctx(_graph->Where());
    auto link = [this](const std::vector<FsmTransition>& from, std::vector<FsmState::Transition>& to) {
        for (auto& t : from)
            if (FsmState* target = FindState(t.toState)) to.push_back({t.eventName, target});
    };
    ctx.Push("states");
    for (size_t i = 0; i < _graph->states.size(); ++i) {
        const FsmStateDef& def = _graph->states[i];
        FsmState* state = _states[i].get();
        ctx.Push(i);
        ctx.Push("actions");
        for (size_t k = 0; k < def.actions.size(); ++k) {
            ctx.Push(k);
            ctx.Push("fields");
            const FsmActionDef& adef = def.actions[k];
            const FsmBindFields* bind = FindFsmActionBinder(adef.typeName());
            std::shared_ptr<FsmAction> action = bind ? adef.Create(ctx) : nullptr;
            if (action) {
                FsmBinder binder(_variables, ctx);
                (*bind)(*action, binder);
                action->_fsm = this;
                action->_state = state;
                state->_actions.push_back(std::move(action));
            }
            ctx.Pop();
            ctx.Pop();
        }
        ctx.Pop();
        ctx.Pop();
        link(def.transitions, state->_transitions);
    }
    ctx.Pop();
    link(_graph->globalTransitions, _global);
    _built = true;
}

void Fsm::Awake() {
    if (!_built && _graph) Build();
}

void Fsm::Start() {
    if (!_graph) {
        Log::Warningf("machine '{}' on '{}' has no graph", fsmName(), sceneObject()->name());
        return;
    }
    Begin();
}

void Fsm::Begin() {
    if (!_built) Build();
    FsmState* start = FindState(_graph->StartStateName());
    if (!start) return;
    Ref<Fsm> self(this);
    _started = true;
    _processing = true;
    _pending = start;
    Drain();
    if (!self) return;
    // Moved to a local because an event can destroy the machine and _early with it. Each event's
    // changes are drained before the next one is resolved.
    auto early = std::move(_early);
    _early.clear();
    for (auto& e : early) {
        SendEvent(e);
        if (!self) return;
    }
}

// ---- events ------------------------------------------------------------------

FsmState* Fsm::Resolve(const std::string& eventName) const {
    for (auto& t : _global)
        if (t.eventName == eventName) return t.toState;
    return _active ? _active->FindTransition(eventName) : nullptr;
}

void Fsm::SendEvent(const std::string& eventName) {
    if (eventName.empty()) return;
    if (!_started) {
        _early.push_back(eventName);
        return;
    }
    if (_exiting) {
        _afterExit.push_back(eventName);
        return;
    }
    Request(Resolve(eventName));
}

// SwitchTo records the state it leaves, so two calls go there and back: after idle to walk, the
// first returns to idle and the second to walk.
void Fsm::GotoPreviousState() {
    if (!_started || !_previous) return;
    if (_exiting) return;
    Request(_previous);
}

void Fsm::Request(FsmState* target) {
    if (!target || _pending) return;
    _pending = target;
    if (_processing) return;
    _processing = true;
    Drain();
}

void Fsm::Drain() {
    Ref<Fsm> self(this);
    int changes = 0;
    while (_pending) {
        // The count covers one Drain: 1000 changes are carried out, the 1001st request is dropped,
        // and the machine stays in the state it has reached.
        if (++changes > kMaxChangesPerStep) {
            Log::Errorf("machine '{}' ({}): more than {} state changes in one go, stopped in state '{}'",
                        fsmName(), _graph->Where(), kMaxChangesPerStep, activeStateName());
            _pending = nullptr;
            break;
        }
        FsmState* target = _pending;
        _pending = nullptr;
        if (!SwitchTo(target)) return;
    }
    if (self) _processing = false;
}

bool Fsm::SwitchTo(FsmState* target) {
    Ref<Fsm> self(this);
    if (_active) {
        _exiting = true;
        for (auto& a : _active->_actions) {
            // An action skipped on entry gets no OnExit. If the second of three asked for a change
            // in its OnEnter, the third was not entered, and only the first two are left here.
            if (!a->_entered) continue;
            a->_entered = false;
            a->OnExit();
            if (!self) return false;
        }
        _exiting = false;
        _previous = _active;
    }
    _active = target;
    _finishedSent = false;
    for (auto& a : target->_actions) {
        a->_finished = false;
        a->_entered = false;
    }
    for (auto& a : target->_actions) {
        a->_entered = true;
        a->OnEnter();
        if (!self) return false;
        if (_pending) break;
    }
    // Events held while leaving are matched against the new state now. The first that matches wins
    // and later ones are dropped, as are all of them if an OnEnter has already asked for a change.
    auto afterExit = std::move(_afterExit);
    _afterExit.clear();
    for (auto& e : afterExit) {
        if (_pending) break;
        _pending = Resolve(e);
    }
    CheckFinished();
    return true;
}

// A state without actions passes the loop and finishes at once. _finishedSent is set even when no
// transition matches, so the event is tried once per visit; the caller's Drain carries out the
// result.
void Fsm::CheckFinished() {
    if (_pending || _finishedSent || !_active) return;
    for (auto& a : _active->_actions)
        if (!a->_finished) return;
    _finishedSent = true;
    _pending = Resolve("FINISHED");
}

void Fsm::Update() {
    if (!_started || !_active || _processing) return;
    Ref<Fsm> self(this);
    _processing = true;
    for (auto& a : _active->_actions) {
        if (a->_finished || !a->_entered) continue;
        a->OnUpdate();
        if (!self) return;
        if (_pending) break;
    }
    // Also catches a Finish called from outside since the last frame, even when no action was
    // updated.
    CheckFinished();
    Drain();
}

}  // namespace engine
