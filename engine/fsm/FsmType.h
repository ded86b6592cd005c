// The declared type of a state-machine variable or untyped holder: int, float,
// bool, string, object (of a class), enum (by its full name) or an array of one of
// those. The type decides the runtime name a method parameter must carry
// ("System.Int32", "System.Single", ..., "Sample.ShipKind",
// "System.Int32[]") and how a boxed value is converted on assignment.
//
// In graph data a type is written as {"type": "int"} and, where needed,
// "objectType" (an object's class, any object when absent), "enumType" (an enum's
// full name) and "elementType" (for arrays, one of the other kinds).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "engine/reflect/Variant.h"

namespace engine {

class LoadContext;

enum class FsmVarType { None, Int, Float, Bool, String, Object, Enum, Array };

class FsmType {
public:
    FsmType() = default;
    explicit FsmType(FsmVarType kind, std::string className = {}, FsmVarType elementKind = FsmVarType::None)
        : kind(kind), className(std::move(className)), elementKind(elementKind) {}

    FsmVarType kind = FsmVarType::None;
    // Object: the object's class ("" for any object); Enum: the enum's full name;
    // Array: the same for its elements.
    std::string className;
    FsmVarType elementKind = FsmVarType::None;

    bool isNone() const { return kind == FsmVarType::None; }
    // The type of one element of an array type.
    FsmType ElementType() const { return FsmType(elementKind, className); }
    // The runtime type name that a method parameter of this type carries.
    std::string RuntimeName() const;
    // The value a new variable of this type holds.
    Variant DefaultValue() const;
    // A value converted to this type (numbers between kinds, arrays element by element).
    Variant Coerce(const Variant& value) const;

    bool operator==(const FsmType& o) const {
        return kind == o.kind && className == o.className && elementKind == o.elementKind;
    }

    // Reads "type" (and "objectType", "enumType", "elementType") from an object of graph data.
    static bool Read(const nlohmann::json& j, FsmType& out, LoadContext& ctx);
    // Reads a literal value of this type.
    Variant ReadValue(const nlohmann::json& j, LoadContext& ctx) const;
    // "int", "object QXPackage.Foo", "array of int" for messages.
    std::string Describe() const;
};

}  // namespace engine
