// A state of a running machine: its name, its own actions (built from the graph
// for this machine) and its transitions in authored order.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Fsm;
class FsmAction;

class FsmState {
public:
    struct Transition {
        std::string eventName;
        FsmState* toState = nullptr;
    };

    FsmState(Fsm* fsm, std::string name) : _fsm(fsm), _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    Fsm* fsm() const { return _fsm; }
    const std::vector<std::shared_ptr<FsmAction>>& actions() const { return _actions; }
    const std::vector<Transition>& transitions() const { return _transitions; }
    // The target of the first transition on that event; null when there is none.
    FsmState* FindTransition(const std::string& eventName) const {
        for (auto& t : _transitions)
            if (t.eventName == eventName) return t.toState;
        return nullptr;
    }

private:
    friend class Fsm;
    Fsm* _fsm;
    std::string _name;
    std::vector<std::shared_ptr<FsmAction>> _actions;
    std::vector<Transition> _transitions;
};

}  // namespace engine
