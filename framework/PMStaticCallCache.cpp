/*
 * Resolves a static method from its class name, method name and parameter types, and keeps it for
 * repeated calls. Prepare reuses the cached method or calls Rebuild. Invoke needs one of them to
 * have succeeded first, because it dereferences the cached method.
 */
#include "framework/PMStaticCallCache.h"

#include "engine/core/Log.h"
#include "framework/PMCallSupport.h"

namespace QXPackage {

void PMStaticCallCache::Clear() {
    cachedType = nullptr;
    cachedClassName.clear();
    cachedMethodName.clear();
    cachedMethodInfo = nullptr;
    cachedParameterInfo.clear();
}

bool PMStaticCallCache::Rebuild(const std::string& className, const std::string& methodName,
                                const std::vector<engine::FsmVar>& parameters) {
    // Clearing first means that a failed lookup leaves no earlier method behind to be called.
    Clear();
    errorString.clear();
    cachedType = engine::TypeRegistry::Find(className);
    if (!cachedType) {
        errorString += "Class is invalid: " + className + "\n";
        return false;
    }
    cachedClassName = className;
    cachedMethodInfo = pmcall::FindStaticMethod(*cachedType, methodName, pmcall::ParameterTypes(parameters));
    if (!cachedMethodInfo) {
        errorString += "Invalid Method Name or Parameters: " + methodName + "\n";
        return false;
    }
    cachedMethodName = methodName;
    cachedParameterInfo = cachedMethodInfo->parameterTypes;
    return true;
}

bool PMStaticCallCache::Prepare(const std::string& className, const std::string& methodName,
                                const std::vector<engine::FsmVar>& parameters) {
    // A failure leaves cachedMethodInfo null, so the next call looks again and logs again.
    if (cachedMethodInfo && className == cachedClassName && methodName == cachedMethodName) return true;
    if (Rebuild(className, methodName, parameters)) return true;
    // Only the copy loses its trailing newline; errorString keeps it.
    std::string line = errorString;
    while (!line.empty() && line.back() == '\n') line.pop_back();
    engine::Log::Error(line);
    return false;
}

engine::Variant PMStaticCallCache::Invoke(const std::vector<engine::FsmVar>& parameters) {
    pmcall::BuildArguments(parameters, *cachedMethodInfo, parametersArray);
    // No instance is passed, since FindStaticMethod yields static methods only.
    return cachedMethodInfo->Invoke(nullptr, parametersArray);
}

}  // namespace QXPackage
