/*
 * Turns the state callbacks into reflected static calls. OnEnter, OnUpdate and OnExit share
 * DoMethodCall, which fits _cache to the current names and hands the return value to OnResult.
 */
#include "framework/PMStaticMethodAction.h"

#include "framework/PMCallSupport.h"

namespace QXPackage {

void PMStaticMethodAction::OnEnter() {
    _cache.parametersArray.assign(parameters.size(), engine::Variant());
    if (!actInExitState) DoMethodCall();
    if (!everyFrame) Finish();
}

void PMStaticMethodAction::OnUpdate() {
    DoMethodCall();
}

void PMStaticMethodAction::OnExit() {
    if (actInExitState) DoMethodCall();
}

void PMStaticMethodAction::DoMethodCall() {
    const std::string name = className.value();
    // An empty class name finishes the action without a log line; a failed Prepare has already
    // logged its own.
    if (name.empty() || !_cache.Prepare(name, methodName.value(), parameters)) {
        Finish();
        return;
    }
    OnResult(_cache.Invoke(parameters));
}

std::string PMStaticMethodAction::CheckCall(const engine::FsmVar& storeResult) {
    // Rebuild instead of Prepare, so the failure comes back as text and is not logged here.
    if (!_cache.Rebuild(className.value(), methodName.value(), parameters)) return _cache.errorString;
    return pmcall::SignatureError(*_cache.cachedMethodInfo, parameters, storeResult);
}

}  // namespace QXPackage
