// What the call actions share: the runtime type names of their parameter
// holders, the argument list for a method, the authoring check of a signature
// against the holders, and storing a result.
#pragma once

#include <string>
#include <vector>

#include "engine/fsm/FsmVar.h"
#include "engine/reflect/TypeRegistry.h"

namespace QXPackage::pmcall {

std::vector<std::string> ParameterTypes(const std::vector<engine::FsmVar>& parameters);

// The public static method of that name and exactly those parameter types.
const engine::MethodInfo* FindStaticMethod(const engine::TypeInfo& type, const std::string& name,
                                           const std::vector<std::string>& parameterTypes);

// Fills `arguments` (one slot per parameter) from the holders' current values.
// An array value is passed as a new array of the method's element type.
void BuildArguments(const std::vector<engine::FsmVar>& parameters, const engine::MethodInfo& method,
                    std::vector<engine::Variant>& arguments);

// The authoring check of a found method against the holders: the first rule
// that fails gives the text; empty when all hold.
std::string SignatureError(const engine::MethodInfo& method, const std::vector<engine::FsmVar>& parameters,
                           const engine::FsmVar& storeResult);

// Stores a result unless the holder is set to none.
void StoreResult(engine::FsmVar& storeResult, const engine::Variant& result);

}  // namespace QXPackage::pmcall
