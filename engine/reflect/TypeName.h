// The runtime name of a C++ type, used to match method parameters by exact type.
// A std::vector<T> is named like an array: T's name followed by "[]".
// Classes give theirs with `static constexpr std::string_view ClassName`; enums with
// ENGINE_ENUM_NAME(Type, "Full.Name") next to their declaration.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};
}  // namespace detail

template <class T>
struct EnumName;  // specialised by ENGINE_ENUM_NAME

template <class T>
concept HasClassName = requires {
    T::ClassName;
};

template <class T>
std::string TypeNameOf() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_void_v<U>)
        return "System.Void";
    else if constexpr (std::is_same_v<U, bool>)
        return "System.Boolean";
    else if constexpr (std::is_enum_v<U>)
        return std::string(EnumName<U>::value);
    else if constexpr (std::is_same_v<U, int32_t>)
        return "System.Int32";
    else if constexpr (std::is_same_v<U, int64_t>)
        return "System.Int64";
    else if constexpr (std::is_same_v<U, uint8_t>)
        return "System.Byte";
    else if constexpr (std::is_same_v<U, float>)
        return "System.Single";
    else if constexpr (std::is_same_v<U, double>)
        return "System.Double";
    else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view> ||
                       std::is_same_v<U, const char*>)
        return "System.String";
    else if constexpr (std::is_pointer_v<U>)
        return TypeNameOf<std::remove_pointer_t<U>>();
    else if constexpr (detail::IsStdVector<U>::value)
        return TypeNameOf<typename U::value_type>() + "[]";
    else if constexpr (HasClassName<U>)
        return std::string(U::ClassName);
    else
        static_assert(sizeof(U) == 0, "type has no runtime name");
}

}  // namespace engine

#define ENGINE_ENUM_NAME(Type, FullName)                    \
    template <>                                             \
    struct engine::EnumName<Type> {                         \
        static constexpr std::string_view value = FullName; \
    }
