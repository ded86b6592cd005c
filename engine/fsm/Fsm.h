// A state machine on a scene object: it runs a graph (FsmGraph) with its own
// actions and variables. The machine enters its start state when the component
// starts (events sent before that wait and follow in order), updates the active
// state's unfinished actions once per frame, and changes state on named events.
//
// An event is matched against the global transitions first, then against the
// active state's transitions in authored order; an event that matches neither is
// ignored. A change of state calls OnExit on the old state's actions, then
// OnEnter on the new state's actions in order. When an action causes a change of
// state (by sending an event to its own machine, directly or through code it
// calls), the remaining actions of that pass are skipped and the first such event
// decides; events sent while a state is being left apply to the next state. A
// state whose actions have all finished takes its "FINISHED" transition, once per
// visit. A disabled machine keeps its state and takes no per-frame calls.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/FsmState.h"
#include "engine/fsm/FsmVariables.h"

namespace engine {

class Fsm : public Behaviour {
public:
    static constexpr std::string_view ClassName = "engine.Fsm";
    // More state changes than this in one go is taken for an endless loop in the graph.
    static constexpr int kMaxChangesPerStep = 1000;

    Fsm() = default;
    // A copy takes the authored fields only; it builds its own actions and variables.
    Fsm(const Fsm& other);
    ~Fsm() override;

    // The machine's name for log lines: the authored name, else the graph's.
    std::string fsmName() const;
    void setFsmName(std::string name) { _fsmName = std::move(name); }
    const std::shared_ptr<FsmGraph>& graph() const { return _graph; }
    // Replaces the graph; the machine is rebuilt and, if it had started, starts again.
    void SetGraph(std::shared_ptr<FsmGraph> graph);

    bool started() const { return _started; }
    FsmState* activeState() const { return _active; }
    // The active state's name; empty before the start.
    std::string activeStateName() const;
    FsmState* previousState() const { return _previous; }
    FsmState* FindState(const std::string& name) const;
    const std::vector<std::unique_ptr<FsmState>>& states() const { return _states; }
    FsmVariables& variables() { return _variables; }
    const FsmVariables& variables() const { return _variables; }

    void SendEvent(const std::string& eventName);
    // Goes back to the state that was active before the current one (none: nothing happens).
    void GotoPreviousState();

    void Awake() override;
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("fsmName", _fsmName);
        v("graph", _graph);
    }

private:
    void Build();
    void Begin();
    FsmState* Resolve(const std::string& eventName) const;
    void Request(FsmState* target);
    // Runs the pending changes of state; ends the current step.
    void Drain();
    bool SwitchTo(FsmState* target);
    void CheckFinished();

    std::string _fsmName;
    std::shared_ptr<FsmGraph> _graph;

    FsmVariables _variables;
    std::vector<std::unique_ptr<FsmState>> _states;
    std::vector<FsmState::Transition> _global;
    FsmState* _active = nullptr;
    FsmState* _previous = nullptr;
    FsmState* _pending = nullptr;
    bool _built = false;
    bool _started = false;
    bool _processing = false;
    bool _exiting = false;
    bool _finishedSent = false;
    std::vector<std::string> _early;
    std::vector<std::string> _afterExit;
};

}  // namespace engine
