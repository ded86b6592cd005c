// The cache of the static call actions: the class found by its full name, the
// public static method by name and the holders' parameter types, the argument
// array, and the text of the last failure. It is rebuilt when the class or
// method name changes, and after a failed build.
#pragma once

#include <string>
#include <vector>

#include "engine/fsm/FsmVar.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage {

class PMStaticCallCache {
public:
    const engine::TypeInfo* cachedType = nullptr;
    std::string cachedClassName;
    std::string cachedMethodName;
    const engine::MethodInfo* cachedMethodInfo = nullptr;
    std::vector<std::string> cachedParameterInfo;
    std::vector<engine::Variant> parametersArray;
    std::string errorString;

    // Makes the cache fit the names; on failure writes errorString to the log.
    bool Prepare(const std::string& className, const std::string& methodName,
                 const std::vector<engine::FsmVar>& parameters);
    // Builds the cache afresh; false with errorString set when the class or method is not found.
    bool Rebuild(const std::string& className, const std::string& methodName,
                 const std::vector<engine::FsmVar>& parameters);
    // Calls the cached method with the holders' current values.
    engine::Variant Invoke(const std::vector<engine::FsmVar>& parameters);
    void Clear();
};

}  // namespace QXPackage
