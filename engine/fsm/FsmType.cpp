/*
 * Turns graph data into variable types and values, and converts boxed values to a given type.
 * Read() fills an FsmType, ReadValue() parses a literal against it, and Coerce() does the
 * conversion that defaults, numeric literals and later assignments share. Arrays recurse through
 * ElementType(), and only one level deep for types from Read(), which refuses arrays of arrays.
 * Problems are reported to the LoadContext: Read() then returns false, while ReadValue() goes on
 * with the type's default.
 */
#include "engine/fsm/FsmType.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <utility>

#include "engine/reflect/LoadContext.h"

namespace engine {
namespace {

// Serves both directions, parsing names and describing kinds. A new kind needs an entry here and a
// larger array size, or KindName() reports it as "none".
constexpr std::array<std::pair<std::string_view, FsmVarType>, 8> kKinds{{
    {"none", FsmVarType::None},
    {"int", FsmVarType::Int},
    {"float", FsmVarType::Float},
    {"bool", FsmVarType::Bool},
    {"string", FsmVarType::String},
    {"object", FsmVarType::Object},
    {"enum", FsmVarType::Enum},
    {"array", FsmVarType::Array},
}};

std::string_view KindName(FsmVarType kind) {
    for (auto& [n, k] : kKinds)
        if (k == kind) return n;
    return "none";
}

// The match is exact and case-sensitive, and out is left alone when nothing matches.
bool ParseKind(const std::string& name, FsmVarType& out) {
    for (auto& [n, k] : kKinds)
        if (n == name) {
            out = k;
            return true;
        }
    return false;
}

}  // namespace

// An array appends "[]" to its element's name, so an int array gives "System.Int32[]". An object
// type without a class gives "engine.Object". An enum has no such fallback, which is why Read()
// insists on its name.
std::string FsmType::RuntimeName() const {
    switch (kind) {
        case FsmVarType::None:
            return "System.Void";
        case FsmVarType::Int:
            return "System.Int32";
        case FsmVarType::Float:
            return "System.Single";
        case FsmVarType::Bool:
            return "System.Boolean";
        case FsmVarType::String:
            return "System.String";
        case FsmVarType::Object:
            return className.empty() ? "engine.Object" : className;
        case FsmVarType::Enum:
            return className;
        case FsmVarType::Array:
            return ElementType().RuntimeName() + "[]";
    }
    return "System.Void";
}

// Built by coercing a null Variant, so a new variable and one assigned null hold the same value.
Variant FsmType::DefaultValue() const {
    return Coerce(Variant());
}

Variant FsmType::Coerce(const Variant& value) const {
    const std::string name = RuntimeName();
    switch (kind) {
        case FsmVarType::None:
            return Variant();
        case FsmVarType::Int:
            // The value is cut to 32 bits before it is stored in the wider box: 4294967297 becomes
            // 1.
            return Variant(name, int64_t(int32_t(value.AsInt())));
        case FsmVarType::Float:
            // Passing through float drops the extra precision of a double, so the box holds just
            // what a 32-bit float can represent.
            return Variant(name, double(float(value.AsDouble())));
        case FsmVarType::Bool:
            return Variant(name, value.AsBool());
        case FsmVarType::String:
            return Variant(name, value.isNull() ? std::string() : value.AsString());
        case FsmVarType::Object:
            return Variant(name, Ref<Object>(value.AsObject()));
        case FsmVarType::Enum:
            return Variant(name, int64_t(int32_t(value.AsInt())));
        case FsmVarType::Array: {
            Variant::Array items;
            FsmType element = ElementType();
            // A value that is not an array adds no items, so the result is an empty array of the
            // element type rather than a null.
            if (const Variant::Array* src = value.AsArray())
                for (const auto& e : *src) items.push_back(element.Coerce(e));
            return Variant::FromArray(element.RuntimeName(), std::move(items));
        }
    }
    return Variant();
}

// out is reset first, but a failed read may leave its kind already set, so callers must go by the
// returned bool.
bool FsmType::Read(const nlohmann::json& j, FsmType& out, LoadContext& ctx) {
    out = FsmType();
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        ctx.Error(
            "expected a variable type (\"type\": \"int\", \"float\", \"bool\", \"string\", \"object\", "
            "\"enum\" or \"array\")");
        return false;
    }
    std::string name = j["type"].get<std::string>();
    if (!ParseKind(name, out.kind)) {
        ctx.Push("type");
        ctx.Error("unknown variable type '" + name + "'");
        ctx.Pop();
        return false;
    }
    // The kind that className describes: the type's own, or the element's for an array. {"type":
    // "array", "elementType": "enum", "enumType": "Sample.ShipKind"} ends with kind Array,
    // elementKind Enum and className "Sample.ShipKind".
    FsmVarType classKind = out.kind;
    if (out.kind == FsmVarType::Array) {
        // A missing "elementType" becomes an empty string, which ParseKind() refuses like any
        // unknown name.
        std::string element = j.value("elementType", std::string());
        if (!ParseKind(element, out.elementKind) || out.elementKind == FsmVarType::None ||
            out.elementKind == FsmVarType::Array) {
            ctx.Push("elementType");
            ctx.Error("an array needs an \"elementType\" of int, float, bool, string, object or enum");
            ctx.Pop();
            return false;
        }
        classKind = out.elementKind;
    }
    // The class is optional for objects, and className stays empty to mean any object. The enum
    // branch below makes its name mandatory.
    if (classKind == FsmVarType::Object && j.contains("objectType")) {
        if (!j["objectType"].is_string()) {
            ctx.Push("objectType");
            ctx.Error("expected a class name");
            ctx.Pop();
            return false;
        }
        out.className = j["objectType"].get<std::string>();
    }
    if (classKind == FsmVarType::Enum) {
        if (!j.contains("enumType") || !j["enumType"].is_string() ||
            j["enumType"].get<std::string>().empty()) {
            ctx.Error("an enum needs its full name in \"enumType\"");
            return false;
        }
        out.className = j["enumType"].get<std::string>();
    }
    return true;
}

Variant FsmType::ReadValue(const nlohmann::json& j, LoadContext& ctx) const {
    const std::string name = RuntimeName();
    switch (kind) {
        case FsmVarType::None:
            return Variant();
        case FsmVarType::Int:
        case FsmVarType::Enum:
            if (j.is_number_integer()) return Coerce(Variant(name, j.get<int64_t>()));
            // A float literal passes when it has no fraction: 3.0 is read as 3, while 3.5 is an
            // error.
            if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>())
                return Coerce(Variant(name, int64_t(j.get<double>())));
            ctx.Error("expected an integer");
            return DefaultValue();
        case FsmVarType::Float:
            // Integer literals are accepted too, so 2 can be written for a float.
            if (j.is_number()) return Coerce(Variant(name, j.get<double>()));
            ctx.Error("expected a number");
            return DefaultValue();
        case FsmVarType::Bool:
            if (j.is_boolean()) return Variant(name, j.get<bool>());
            ctx.Error("expected true or false");
            return DefaultValue();
        case FsmVarType::String:
            if (j.is_string()) return Variant(name, j.get<std::string>());
            // Null stands for an empty string, whereas for numbers, booleans and arrays it is an
            // error.
            if (j.is_null()) return DefaultValue();
            ctx.Error("expected a string");
            return DefaultValue();
        case FsmVarType::Object:
            // Objects are not written in data as values; they come from variables or a lookup.
            if (!j.is_null()) ctx.Error("an object value can only be null here");
            return DefaultValue();
        case FsmVarType::Array: {
            if (!j.is_array()) {
                ctx.Error("expected a list");
                return DefaultValue();
            }
            FsmType element = ElementType();
            Variant::Array items;
            for (size_t i = 0; i < j.size(); ++i) {
                ctx.Push(i);
                // A bad element is reported under its index and still takes its place as a
                // default, so [1, "x", 3] yields three items and the last keeps index 2.
                items.push_back(element.ReadValue(j[i], ctx));
                ctx.Pop();
            }
            return Variant::FromArray(element.RuntimeName(), std::move(items));
        }
    }
    return Variant();
}

// For an array className belongs to the elements, so the text reads "array of object
// QXPackage.Foo".
std::string FsmType::Describe() const {
    std::string out(KindName(kind));
    if (kind == FsmVarType::Array) {
        out += " of ";
        out += KindName(elementKind);
    }
    if (!className.empty()) out += " " + className;
    return out;
}

}  // namespace engine
