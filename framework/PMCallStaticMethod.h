// State action: calls a public static method of a class found by its full name
// (this is how the graphs drive the game's phase methods), with the parameter
// holders as arguments, and stores the result. It calls once when its state is
// entered (or, with actInExitState, when it is left), or every frame with
// everyFrame. A class or method that is not found writes an error line and
// finishes the action without a call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmHolder.h"
#include "engine/fsm/FsmVar.h"
#include "framework/PMStaticCallCache.h"

namespace QXPackage {

class PMCallStaticMethod : public engine::FsmAction {
public:
    static constexpr std::string_view ClassName = "QXPackage.PMCallStaticMethod";
    engine::FsmString className;
    engine::FsmString methodName;
    std::vector<engine::FsmVar> parameters;
    engine::FsmVar storeResult;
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
        v("actInExitState", actInExitState);
        v("storeResult", storeResult);
        v("everyFrame", everyFrame);
    }

private:
    void DoMethodCall();
    PMStaticCallCache _cache;
};

}  // namespace QXPackage
