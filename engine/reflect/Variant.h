// A boxed value with its type name, as the state-machine call actions and the
// template loader pass arguments and results around. Type names follow the
// runtime names the data uses: "System.Int32", "System.Single", "System.Double",
// "System.Boolean", "System.String", "System.Int64", "System.Void", an enum's or a
// class's full name, and for arrays the element's name followed by "[]".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/reflect/TypeName.h"

namespace engine {

class Variant {
public:
    using Array = std::vector<Variant>;
    // Arrays are shared and never changed in place: a changed array is a new one.
    using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, Ref<Object>,
                                 std::shared_ptr<const Array>>;

    Variant() = default;
    // A value under an explicit type name (an enum's value, a typed object).
    Variant(std::string typeName, Storage value) : _type(std::move(typeName)), _value(std::move(value)) {}
    template <class T>
    static Variant From(T value);
    static Variant FromArray(const std::string& elementTypeName, Array items);

    const std::string& typeName() const { return _type; }
    bool isNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool isVoid() const { return _type.empty() || _type == "System.Void"; }

    // Converts the stored value to T; numbers convert between kinds, objects by dynamic cast.
    template <class T>
    T Get() const;

    bool AsBool() const;
    int64_t AsInt() const;
    double AsDouble() const;
    std::string AsString() const;
    Object* AsObject() const;
    // The elements of an array value; null for any other value.
    const Array* AsArray() const;
    std::string ToString() const;
    const Storage& storage() const { return _value; }

private:
    std::string _type;
    Storage _value;
};

template <class T>
Variant Variant::From(T value) {
    using U = std::remove_cvref_t<T>;
    Variant v;
    v._type = TypeNameOf<U>();
    if constexpr (std::is_same_v<U, bool>) {
        v._value = value;
    } else if constexpr (std::is_enum_v<U>) {
        v._value = int64_t(value);
    } else if constexpr (std::is_integral_v<U>) {
        v._value = int64_t(value);
    } else if constexpr (std::is_floating_point_v<U>) {
        v._value = double(value);
    } else if constexpr (std::is_convertible_v<U, std::string>) {
        v._value = std::string(value);
    } else if constexpr (std::is_pointer_v<U>) {
        v._value = Ref<Object>(static_cast<Object*>(value));
    } else if constexpr (detail::IsStdVector<U>::value) {
        Array items;
        items.reserve(value.size());
        for (const auto& e : value) items.push_back(From<typename U::value_type>(e));
        return FromArray(TypeNameOf<typename U::value_type>(), std::move(items));
    } else {
        static_assert(sizeof(U) == 0, "type cannot be boxed");
    }
    return v;
}

template <class T>
T Variant::Get() const {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        return AsBool();
    } else if constexpr (std::is_enum_v<U> || std::is_integral_v<U>) {
        return static_cast<U>(AsInt());
    } else if constexpr (std::is_floating_point_v<U>) {
        return static_cast<U>(AsDouble());
    } else if constexpr (std::is_same_v<U, std::string>) {
        return AsString();
    } else if constexpr (std::is_pointer_v<U>) {
        return dynamic_cast<U>(AsObject());
    } else if constexpr (detail::IsStdVector<U>::value) {
        // A new array of the wanted element type, whatever the boxed elements are.
        U out;
        if (const Array* items = AsArray()) {
            out.reserve(items->size());
            for (const auto& e : *items) out.push_back(e.template Get<typename U::value_type>());
        }
        return out;
    } else {
        static_assert(sizeof(U) == 0, "type cannot be unboxed");
    }
}

}  // namespace engine
