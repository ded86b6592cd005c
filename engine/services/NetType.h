// How a member of a saved record appears in the save file: the .NET type that a
// .NET reader would rebuild it as. The mapping:
//
//   bool, 8/16/32/64-bit integers, float, double   System.Boolean, Byte, SByte, Int16 ... Double
//   engine::DateTime                                System.DateTime (ticks and kind)
//   std::string                                     System.String (a null string reads as "")
//   a saved record R held by value                  the value type (struct) R, written inline
//   std::shared_ptr<R>                              the class R, by reference (null, shared, cyclic)
//   a saved enum E                                  the enum E (an inline record with "value__")
//   std::vector<T>                                  System.Collections.Generic.List`1[T]
//   engine::NetArray<T>                             T[]
//   engine::Dictionary<K, V>                        System.Collections.Generic.Dictionary`2[K, V]
//   engine::Boxed                                   System.Object holding a registered record
//
// A saved record R has `static constexpr std::string_view ClassName` (its .NET full
// name, e.g. "QXPackage.FileData") and `template <class V> void Fields(V& v)` that
// calls v("member", member) for each saved member in declaration order.
//
// A saved enum names its .NET type with a constexpr function found next to it:
//     enum class ShipType : int32_t { Scout, Frigate };
//     constexpr std::string_view NetTypeName(ShipType) { return "ShipType"; }
// Its values are stored as their numbers, in the enum's underlying type.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NetArray.h"
#include "engine/services/Boxed.h"
#include "engine/services/NrbfFormat.h"

namespace engine {

template <class T>
concept SavedRecord = requires {
    { T::ClassName } -> std::convertible_to<std::string_view>;
};

template <class E>
concept SavedEnum = std::is_enum_v<E> && requires(E e) {
    { NetTypeName(e) } -> std::convertible_to<std::string_view>;
};

template <class T>
struct IsSharedRecord : std::false_type {};
template <class T>
struct IsSharedRecord<std::shared_ptr<T>> : std::bool_constant<SavedRecord<T>> {};

template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsNetArray : std::false_type {};
template <class T>
struct IsNetArray<NetArray<T>> : std::true_type {};

template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V>
struct IsDictionary<Dictionary<K, V>> : std::true_type {};

// The primitive type a C++ type is written as; None when it is not a primitive.
template <class T>
constexpr NrbfPrimitive PrimitiveOf() {
    if constexpr (std::is_same_v<T, bool>) {
        return NrbfPrimitive::Boolean;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return NrbfPrimitive::DateTime;
    } else if constexpr (std::is_same_v<T, float>) {
        return NrbfPrimitive::Single;
    } else if constexpr (std::is_same_v<T, double>) {
        return NrbfPrimitive::Double;
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
                         !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
                         !std::is_same_v<T, char32_t>) {
        if constexpr (std::is_signed_v<T>) {
            if constexpr (sizeof(T) == 1) return NrbfPrimitive::SByte;
            if constexpr (sizeof(T) == 2) return NrbfPrimitive::Int16;
            if constexpr (sizeof(T) == 4) return NrbfPrimitive::Int32;
            if constexpr (sizeof(T) == 8) return NrbfPrimitive::Int64;
        } else {
            if constexpr (sizeof(T) == 1) return NrbfPrimitive::Byte;
            if constexpr (sizeof(T) == 2) return NrbfPrimitive::UInt16;
            if constexpr (sizeof(T) == 4) return NrbfPrimitive::UInt32;
            if constexpr (sizeof(T) == 8) return NrbfPrimitive::UInt64;
        }
        return NrbfPrimitive::None;
    } else {
        return NrbfPrimitive::None;
    }
}

template <class T>
inline constexpr bool IsNetPrimitive = PrimitiveOf<T>() != NrbfPrimitive::None;

std::string_view NetPrimitiveName(NrbfPrimitive p);

struct NetType {
    NrbfBinaryType binary = NrbfBinaryType::Object;
    NrbfPrimitive primitive = NrbfPrimitive::None;  // of a primitive, or of a primitive array's elements
    bool system = true;                             // lives in the system library
    std::string name;                               // full name
    std::string qualified;                          // assembly-qualified name, as generic arguments spell it
};

template <class T>
const NetType& NetTypeOf();

namespace detail {

template <class T>
inline constexpr bool kUnsupportedMember = false;

inline NetType MakeSystemType(NrbfBinaryType binary, NrbfPrimitive primitive, std::string name) {
    NetType t{binary, primitive, true, std::move(name), {}};
    t.qualified = t.name + ", " + std::string(kNrbfSystemLibrary);
    return t;
}

inline NetType MakeUserType(std::string name) {
    NetType t{NrbfBinaryType::Class, NrbfPrimitive::None, false, std::move(name), {}};
    t.qualified = t.name + ", " + std::string(NrbfLibraryName());
    return t;
}

template <class T>
NetType MakeNetType() {
    if constexpr (IsNetPrimitive<T>) {
        return MakeSystemType(NrbfBinaryType::Primitive, PrimitiveOf<T>(),
                              std::string(NetPrimitiveName(PrimitiveOf<T>())));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return MakeSystemType(NrbfBinaryType::String, NrbfPrimitive::None, "System.String");
    } else if constexpr (std::is_same_v<T, Boxed>) {
        return MakeSystemType(NrbfBinaryType::Object, NrbfPrimitive::None, "System.Object");
    } else if constexpr (SavedEnum<T>) {
        return MakeUserType(std::string(NetTypeName(T{})));
    } else if constexpr (SavedRecord<T>) {
        return MakeUserType(std::string(T::ClassName));
    } else if constexpr (IsSharedRecord<T>::value) {
        return NetTypeOf<typename T::element_type>();
    } else if constexpr (IsList<T>::value) {
        return MakeSystemType(
            NrbfBinaryType::SystemClass, NrbfPrimitive::None,
            "System.Collections.Generic.List`1[[" + NetTypeOf<typename T::value_type>().qualified + "]]");
    } else if constexpr (IsNetArray<T>::value) {
        using E = typename T::value_type;
        const NetType& e = NetTypeOf<E>();
        if constexpr (std::is_same_v<E, DateTime>) {
            // The runtime declares a date array as a system class, though it writes a primitive array.
            return MakeSystemType(NrbfBinaryType::SystemClass, NrbfPrimitive::None, "System.DateTime[]");
        } else if constexpr (IsNetPrimitive<E>) {
            return MakeSystemType(NrbfBinaryType::PrimitiveArray, PrimitiveOf<E>(), e.name + "[]");
        } else if constexpr (std::is_same_v<E, std::string>) {
            return MakeSystemType(NrbfBinaryType::StringArray, NrbfPrimitive::None, "System.String[]");
        } else if constexpr (std::is_same_v<E, Boxed>) {
            return MakeSystemType(NrbfBinaryType::ObjectArray, NrbfPrimitive::None, "System.Object[]");
        } else if (e.system) {
            return MakeSystemType(NrbfBinaryType::SystemClass, NrbfPrimitive::None, e.name + "[]");
        } else {
            return MakeUserType(e.name + "[]");
        }
    } else if constexpr (IsDictionary<T>::value) {
        using K = typename T::key_type;
        using V = typename T::mapped_type;
        static_assert(IsNetPrimitive<K> || std::is_same_v<K, std::string> || SavedEnum<K> || SavedRecord<K>,
                      "a saved dictionary key must be a primitive, a string, a saved enum or a value record");
        return MakeSystemType(NrbfBinaryType::SystemClass, NrbfPrimitive::None,
                              "System.Collections.Generic.Dictionary`2[[" + NetTypeOf<K>().qualified + "],[" +
                                  NetTypeOf<V>().qualified + "]]");
    } else {
        static_assert(kUnsupportedMember<T>,
                      "this member type cannot be saved: see engine/services/NetType.h");
        return {};
    }
}

}  // namespace detail

template <class T>
const NetType& NetTypeOf() {
    static const NetType type = detail::MakeNetType<T>();
    return type;
}

// The type of a List's element store, _items.
template <class T>
const NetType& NetItemsTypeOf() {
    return NetTypeOf<NetArray<T>>();
}

// The equality comparer the .NET Dictionary holds (and saves) for a key type.
template <class K>
const std::string& NetComparerName() {
    static const std::string name = [] {
        std::string kind = SavedEnum<K>     ? "EnumEqualityComparer"
                           : SavedRecord<K> ? "ObjectEqualityComparer"
                                            : "GenericEqualityComparer";
        return "System.Collections.Generic." + kind + "`1[[" + NetTypeOf<K>().qualified + "]]";
    }();
    return name;
}

// The entry type of a saved Dictionary: KeyValuePair`2[K, V].
template <class K, class V>
const std::string& NetKeyValuePairName() {
    static const std::string name = "System.Collections.Generic.KeyValuePair`2[[" + NetTypeOf<K>().qualified +
                                    "],[" + NetTypeOf<V>().qualified + "]]";
    return name;
}

}  // namespace engine
