/*
 * Helpers for the actions that call methods by name: holder types become the type list for the
 * lookup, holder values become arguments, and the result goes back into a holder. Type names are
 * compared as exact text, so no numeric widening or base class match takes place.
 */
#include "framework/PMCallSupport.h"

namespace QXPackage::pmcall {

std::vector<std::string> ParameterTypes(const std::vector<engine::FsmVar>& parameters) {
    std::vector<std::string> out;
    out.reserve(parameters.size());
    for (const auto& p : parameters) out.push_back(p.type().RuntimeName());
    return out;
}

// Goes through the overloads of the name and returns the first static one whose parameter types
// agree in number, order and text, or null if there is none.
const engine::MethodInfo* FindStaticMethod(const engine::TypeInfo& type, const std::string& name,
                                           const std::vector<std::string>& parameterTypes) {
    for (const engine::MethodInfo* m : type.FindMethods(name))
        if (m->isStatic && m->parameterTypes == parameterTypes) return m;
    return nullptr;
}

void BuildArguments(const std::vector<engine::FsmVar>& parameters, const engine::MethodInfo& method,
                    std::vector<engine::Variant>& arguments) {
    // Sets the caller's array to one slot per holder, so the array can be reused between calls.
    arguments.resize(parameters.size());
    for (size_t i = 0; i < parameters.size(); ++i) {
        engine::Variant value = parameters[i].value();
        const engine::Variant::Array* items = value.AsArray();
        const std::string& wanted =
            i < method.parameterTypes.size() ? method.parameterTypes[i] : std::string();
        // An array is rebuilt with the element type the method declares: for "System.Int32[]" the
        // last two characters are cut and "System.Int32" is passed on. A bare "[]" has no element
        // type and is left out by the length test.
        if (items && wanted.size() > 2 && wanted.ends_with("[]"))
            value = engine::Variant::FromArray(wanted.substr(0, wanted.size() - 2), *items);
        arguments[i] = std::move(value);
    }
}

// Returns the first mismatch as text, or an empty string when the holders fit. The count is
// compared first because the loop below indexes the method's types by holder position.
std::string SignatureError(const engine::MethodInfo& method, const std::vector<engine::FsmVar>& parameters,
                           const engine::FsmVar& storeResult) {
    if (method.parameterTypes.size() != parameters.size())
        return "Parameter count does not match method.\nMethod has " +
               std::to_string(method.parameterTypes.size()) + " parameters.\nYou specified " +
               std::to_string(parameters.size()) + " paramaters.";
    for (size_t i = 0; i < parameters.size(); ++i) {
        std::string holder = parameters[i].type().RuntimeName();
        if (holder != method.parameterTypes[i])
            return "Parameters do not match method signature.\nParameter " + std::to_string(i + 1) + " (" +
                   holder + ") should be of type: " + method.parameterTypes[i];
    }
    if (method.returnType == "System.Void") {
        if (storeResult.usesVariable())
            return "Method does not have return.\nSpecify 'none' in Store Result.";
    } else if (method.returnType != storeResult.type().RuntimeName()) {
        return "Store Result is of the wrong type.\nIt should be of type: " + method.returnType;
    }
    return {};
}

void StoreResult(engine::FsmVar& storeResult, const engine::Variant& result) {
    if (storeResult.isNone()) return;
    storeResult.SetValue(result);
}

}  // namespace QXPackage::pmcall
