// Small actions for the state-machine tests: one that records its calls, one that
// exposes every kind of parameter holder.
#pragma once

#include <string>
#include <vector>

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmHolder.h"
#include "engine/fsm/FsmObject.h"
#include "engine/fsm/FsmVar.h"

namespace fsmtest {

// Gives the one list shared by all recording actions of the process, by reference, so tests clear
// it themselves.
std::vector<std::string>& Trace();

class Record : public engine::FsmAction {
public:
    static constexpr std::string_view ClassName = "test.Record";
    engine::FsmString label;
    // True ends the action as soon as it is entered, so it gets no updates; false keeps it
    // running.
    bool finish = true;
    // An event left as none sends nothing.
    engine::FsmEvent sendOnEnter, sendOnUpdate, sendOnExit;

    // The strings are the keys used in the graph JSON; a key outside this list is refused when the
    // graph loads.
    template <class V>
    void Fields(V& v) {
        v("label", label);
        v("finish", finish);
        v("sendOnEnter", sendOnEnter);
        v("sendOnUpdate", sendOnUpdate);
        v("sendOnExit", sendOnExit);
    }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

// The bindings are public so that tests can read and write through them directly.
class Holders : public engine::FsmAction {
public:
    static constexpr std::string_view ClassName = "test.Holders";
    engine::FsmInt i;
    engine::FsmFloat f;
    engine::FsmBool b;
    engine::FsmString s;
    engine::FsmObject o;
    engine::FsmVar v;
    std::vector<engine::FsmInt> list;

    template <class V>
    void Fields(V& vis) {
        vis("i", i);
        vis("f", f);
        vis("b", b);
        vis("s", s);
        vis("o", o);
        vis("v", v);
        vis("list", list);
    }
};

}  // namespace fsmtest
