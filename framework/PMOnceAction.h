// The base of the state actions that act once: when their state is entered, or
// instead when it is left when actInExitState is set. They finish at once.
#pragma once

#include "engine/fsm/FsmAction.h"

namespace QXPackage {

class PMOnceAction : public engine::FsmAction {
public:
    void OnEnter() override {
        if (!actInExitState) Act();
        Finish();
    }
    void OnExit() override {
        if (actInExitState) Act();
    }

protected:
    virtual void Act() = 0;
};

}  // namespace QXPackage
