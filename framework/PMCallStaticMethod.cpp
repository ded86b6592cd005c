#include "framework/PMCallStaticMethod.h"

#include "framework/PMCallSupport.h"

namespace QXPackage {

ENGINE_REFLECT(PMCallStaticMethod) {
    engine::RegisterFsmAction(type);
}

void PMCallStaticMethod::OnEnter() {
    _cache.parametersArray.assign(parameters.size(), engine::Variant());
    if (!actInExitState) DoMethodCall();
    if (!everyFrame) Finish();
}

void PMCallStaticMethod::OnUpdate() {
    DoMethodCall();
}

void PMCallStaticMethod::OnExit() {
    if (actInExitState) DoMethodCall();
}

void PMCallStaticMethod::DoMethodCall() {
    const std::string name = className.value();
    if (name.empty()) {
        Finish();
        return;
    }
    if (!_cache.Prepare(name, methodName.value(), parameters)) {
        Finish();
        return;
    }
    pmcall::StoreResult(storeResult, _cache.Invoke(parameters));
}

std::string PMCallStaticMethod::ErrorCheck() {
    if (!_cache.Rebuild(className.value(), methodName.value(), parameters)) return _cache.errorString;
    return pmcall::SignatureError(*_cache.cachedMethodInfo, parameters, storeResult);
}

}  // namespace QXPackage
