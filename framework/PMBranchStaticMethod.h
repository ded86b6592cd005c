// State action: calls a public static method like PMCallStaticMethod and branches
// on its integer or enumeration result: at the first compareTo entry equal to the
// result it sends the sendEvent entry of the same index to its own machine; no
// match sends nothing. The result is not stored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmHolder.h"
#include "engine/fsm/FsmVar.h"
#include "framework/PMStaticCallCache.h"

namespace QXPackage {

class PMBranchStaticMethod : public engine::FsmAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMBranchStaticMethod";
    engine::FsmString className;
    engine::FsmString methodName;
    std::vector<engine::FsmVar> parameters;
    engine::FsmVar storeResult{engine::FsmType(engine::FsmVarType::Int)};
    std::vector<engine::FsmInt> compareTo;
    std::vector<engine::FsmEvent> sendEvent;
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    std::string ErrorCheck() override;
    const std::string& errorString() const { return _cache.errorString; }

    template <class V>
    void Fields(V& v) {
        v("className", className);
        v("methodName", methodName);
        v("parameters", parameters);
        v("storeResult", storeResult);
        v("compareTo", compareTo);
        v("sendEvent", sendEvent);
        v("actInExitState", actInExitState);
        v("everyFrame", everyFrame);
    }

private:
    void DoMethodCall();
    PMStaticCallCache _cache;
};

}  // namespace QXPackage
