// State action: calls a public static method like PMCallStaticMethod and branches
// on its integer or enumeration result: at the first compareTo entry equal to the
// result it sends the sendEvent entry of the same index to its own machine; no
// match sends nothing. The result is not stored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/fsm/FsmEvent.h"
#include "framework/PMStaticMethodAction.h"

namespace QXPackage {

class PMBranchStaticMethod : public PMStaticMethodAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMBranchStaticMethod";
    engine::FsmVar storeResult{engine::FsmType(engine::FsmVarType::Int)};
    std::vector<engine::FsmInt> compareTo;
    std::vector<engine::FsmEvent> sendEvent;

    std::string ErrorCheck() override { return CheckCall(storeResult); }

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

protected:
    void OnResult(engine::Variant result) override;
};

}  // namespace QXPackage
