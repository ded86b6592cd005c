// The shared body of the state actions that call a public static method of a
// class found by its full name, with the parameter holders as arguments: once
// when the state is entered (or, with actInExitState, when it is left), or
// every frame with everyFrame. A class or method that is not found writes an
// error line and finishes the action without a call. What is done with the
// result is the derived action's.
#pragma once

#include <string>
#include <vector>

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmHolder.h"
#include "engine/fsm/FsmVar.h"
#include "framework/PMStaticCallCache.h"

namespace QXPackage {

class PMStaticMethodAction : public engine::FsmAction {
public:
    engine::FsmString className;
    engine::FsmString methodName;
    std::vector<engine::FsmVar> parameters;
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    const std::string& errorString() const { return _cache.errorString; }

protected:
    virtual void OnResult(engine::Variant result) = 0;
    // The load-time check: the class and method exist and fit the holders.
    std::string CheckCall(const engine::FsmVar& storeResult);

private:
    void DoMethodCall();
    PMStaticCallCache _cache;
};

}  // namespace QXPackage
