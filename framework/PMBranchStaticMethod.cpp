#include "framework/PMBranchStaticMethod.h"

#include "engine/core/Log.h"
#include "framework/PMCallSupport.h"

namespace QXPackage {

ENGINE_REFLECT(PMBranchStaticMethod) {
    engine::RegisterFsmAction(type);
}

void PMBranchStaticMethod::OnEnter() {
    _cache.parametersArray.assign(parameters.size(), engine::Variant());
    if (!actInExitState) DoMethodCall();
    if (!everyFrame) Finish();
}

void PMBranchStaticMethod::OnUpdate() {
    DoMethodCall();
}

void PMBranchStaticMethod::OnExit() {
    if (actInExitState) DoMethodCall();
}

void PMBranchStaticMethod::DoMethodCall() {
    const std::string name = className.value();
    if (name.empty()) {
        Finish();
        return;
    }
    if (!_cache.Prepare(name, methodName.value(), parameters)) {
        Finish();
        return;
    }
    engine::Variant result = _cache.Invoke(parameters);
    if (!std::holds_alternative<int64_t>(result.storage())) {
        engine::Log::Errorf("{}.{} returns no integer or enumeration to branch on", name, methodName.value());
        return;
    }
    const int32_t value = int32_t(result.AsInt());
    for (size_t i = 0; i < compareTo.size(); ++i) {
        if (compareTo[i].value() != value) continue;
        if (i < sendEvent.size())
            SendEvent(sendEvent[i].name());
        else
            engine::Log::Errorf("{}.{}: branch {} has no event", name, methodName.value(), i);
        return;
    }
}

std::string PMBranchStaticMethod::ErrorCheck() {
    if (!_cache.Rebuild(className.value(), methodName.value(), parameters)) return _cache.errorString;
    return pmcall::SignatureError(*_cache.cachedMethodInfo, parameters, storeResult);
}

}  // namespace QXPackage
