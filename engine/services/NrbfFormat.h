// The constants of the MS-NRBF binary object-graph format that the save file,
// the cloud blob and the built-in default progress are written in, and the
// limits the reader holds a file to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// The library (assembly) the program's record classes belong to in the file:
// the program's AppIdentity. Every saved file names it, so a program never
// changes it.
std::string_view NrbfLibraryName();
// The .NET system library that the collections and primitive types belong to.
inline constexpr std::string_view kNrbfSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

enum class NrbfRecord : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class NrbfBinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class NrbfPrimitive : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// Byte size of a fixed-size primitive; 0 for Char and Decimal (variable) and None.
constexpr size_t NrbfPrimitiveSize(NrbfPrimitive p) {
    switch (p) {
        case NrbfPrimitive::Boolean:
        case NrbfPrimitive::Byte:
        case NrbfPrimitive::SByte:
            return 1;
        case NrbfPrimitive::Int16:
        case NrbfPrimitive::UInt16:
            return 2;
        case NrbfPrimitive::Int32:
        case NrbfPrimitive::UInt32:
        case NrbfPrimitive::Single:
            return 4;
        case NrbfPrimitive::Int64:
        case NrbfPrimitive::UInt64:
        case NrbfPrimitive::Double:
        case NrbfPrimitive::TimeSpan:
        case NrbfPrimitive::DateTime:
            return 8;
        default:
            return 0;
    }
}

// What the reader accepts before it gives up on a file. The defaults leave a
// late-game progress (about 300 KB) far inside every bound while keeping the
// memory a hostile file can make the reader take to some hundreds of megabytes.
struct NrbfLimits {
    size_t maxInputBytes = 16u << 20;
    uint32_t maxRecords = 2'000'000;      // records in the stream
    uint32_t maxValues = 4'000'000;       // member values, array elements and member declarations
    uint32_t maxArrayLength = 1'000'000;  // elements of one array
    uint32_t maxStringBytes = 1u << 20;   // bytes of one string
    uint32_t maxMembers = 1024;           // members of one class
    int32_t maxObjectId = 1 << 28;        // largest object or library id (either sign)
    uint32_t maxDepth = 64;               // records nested inline, and values nested when building
    uint64_t maxBuiltValues =
        8'000'000;  // values built in memory (one list shared by many members counts each time)
    uint64_t maxBuiltBytes = 256u << 20;  // string bytes built in memory, counted the same way
    // The same two bounds held to the input's size as well: a stream written once per
    // value builds about as much as it holds, so a small file whose shared strings
    // and lists expand far beyond its size is refused before it fills the memory
    // (and before a save would write the expansion back out).
    uint32_t builtPerInputByte = 4;
    uint64_t builtAllowance = 1u << 20;  // values and text bytes allowed on top, for tiny files
};

}  // namespace engine
