/*
 * Entering, updating and leaving the state all lead to DoMethodCall, which refreshes the cached
 * method lookup if needed, fills the argument array, invokes the method and stores the result. The
 * cache remembers the component and method name it was built for, together with their variable
 * names. ErrorCheck uses the same DoCache for the authoring check, so both report a failed lookup
 * with the same text.
 */
#include "framework/PMCallMethod.h"

#include "engine/core/Log.h"
#include "engine/fsm/Fsm.h"
#include "framework/PMCallSupport.h"

namespace QXPackage {

ENGINE_REFLECT(PMCallMethod) {
    engine::RegisterFsmAction(type);
}

void PMCallMethod::OnEnter() {
    _parametersArray.assign(parameters.size(), engine::Variant());
    if (!actInExitState) DoMethodCall();
    // With actInExitState and no everyFrame the action finishes here without a call; the call
    // follows in OnExit.
    if (!everyFrame) Finish();
}

void PMCallMethod::OnUpdate() {
    DoMethodCall();
}

void PMCallMethod::OnExit() {
    if (actInExitState) DoMethodCall();
}

bool PMCallMethod::NeedToUpdateCache() const {
    // A failed build is tried again rather than calling nothing.
    if (!_cached || !_cachedMethodInfo) return true;
    // The variable names count as well as the values, so rebinding a holder to another variable
    // rebuilds the cache even if the value is equal.
    if (_cachedBehaviour.object.get() != behaviour.value() ||
        _cachedBehaviour.variableName != behaviour.variableName())
        return true;
    return _cachedMethodName.value != methodName.value() ||
           _cachedMethodName.variableName != methodName.variableName();
}

void PMCallMethod::ClearCache() {
    _cached = false;
    _cachedBehaviour = {};
    _cachedMethodName = {};
    _cachedType = nullptr;
    _cachedMethodInfo = nullptr;
    _cachedParameterInfo.clear();
}

bool PMCallMethod::DoCache(bool authoring) {
    ClearCache();
    _errorString.clear();
    engine::Object* object = behaviour.value();
    if (!object) {
        // A component bound to a variable may still be empty while authoring, so only an unbound
        // holder is reported.
        if (authoring && !behaviour.usesVariable()) _errorString += "Behaviour is invalid!\n";
        return false;
    }
    // Set before the lookup; if that fails, the null method info still makes NeedToUpdateCache ask
    // for a rebuild.
    _cached = true;
    _cachedBehaviour = {engine::Ref<engine::Object>(object), {}, behaviour.variableName()};
    _cachedMethodName = {nullptr, methodName.value(), methodName.variableName()};
    _cachedType = engine::TypeRegistry::Of(*object);
    if (_cachedType)
        _cachedMethodInfo = _cachedType->FindMethod(methodName.value(), pmcall::ParameterTypes(parameters));
    if (!_cachedMethodInfo) {
        _errorString += "Invalid Method Name or Parameters: " + methodName.value() + "\n";
        return false;
    }
    _cachedParameterInfo = _cachedMethodInfo->parameterTypes;
    return true;
}

void PMCallMethod::DoMethodCall() {
    engine::Object* object = behaviour.value();
    if (!object) {
        Finish();
        return;
    }
    if (NeedToUpdateCache() && !DoCache(false)) {
        // Only the copy for the log loses its trailing line breaks; _errorString keeps them.
        std::string line = _errorString;
        while (!line.empty() && line.back() == '\n') line.pop_back();
        engine::Log::Error(line);
        Finish();
        return;
    }
    pmcall::BuildArguments(parameters, *_cachedMethodInfo, _parametersArray);
    engine::Variant result = _cachedMethodInfo->Invoke(object, _parametersArray);
    pmcall::StoreResult(storeResult, result);
}

std::string PMCallMethod::ErrorCheck() {
    // Once the machine has started, the stored text is returned and the cache in use is left
    // alone.
    if (fsm() && fsm()->started()) return _errorString;
    if (!DoCache(true)) return _errorString;
    return pmcall::SignatureError(*_cachedMethodInfo, parameters, storeResult);
}

}  // namespace QXPackage
