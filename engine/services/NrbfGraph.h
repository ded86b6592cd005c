// An MS-NRBF stream parsed into a flat table of its objects, classes and member
// values, before anything is built from it. Parsing checks the record structure
// against NrbfLimits and never trusts a length, count, id or nesting it has not
// bounded; what the objects mean is left to NrbfReader, which binds them to the
// registered record classes. Strings and primitive arrays point into the input,
// which must outlive the graph.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/services/NrbfFormat.h"

namespace engine {

class NrbfGraph {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    // A member or element type as the stream declares it.
    struct TypeRef {
        NrbfBinaryType binary = NrbfBinaryType::Object;
        NrbfPrimitive primitive = NrbfPrimitive::None;
        std::string_view className;
        int32_t library = 0;
    };
    struct ClassInfo {
        std::string_view name;
        bool system = false;
        int32_t library = 0;
        uint32_t firstMember = 0;  // into memberNames / memberTypes
        uint32_t memberCount = 0;
    };
    struct Value {
        enum class Kind : uint8_t { Null, Primitive, Reference, Node };
        Kind kind = Kind::Null;
        NrbfPrimitive primitive = NrbfPrimitive::None;
        uint32_t index = 0;  // node index (Node); object id while a Reference is unresolved
        uint64_t bits = 0;   // raw little-endian value (Primitive)
    };
    struct Node {
        enum class Kind : uint8_t { Class, String, PrimitiveArray, Array };
        Kind kind = Kind::Class;
        NrbfPrimitive primitive = NrbfPrimitive::None;  // elements of a PrimitiveArray
        int32_t id = 0;
        uint32_t classInfo = 0;  // Class
        uint32_t first = 0;      // Class, Array: into values; String, PrimitiveArray: byte offset
        uint32_t count = 0;      // members, elements or string bytes
        TypeRef element;         // Array: declared element type
    };

    // Parses a whole stream. False with Error() set on anything malformed or out of bounds.
    bool Parse(std::span<const uint8_t> bytes, const NrbfLimits& limits);
    const std::string& Error() const { return _error; }

    uint32_t Root() const { return _root; }
    const Node& NodeAt(uint32_t index) const { return _nodes[index]; }
    const ClassInfo& ClassOf(const Node& n) const { return _classes[n.classInfo]; }
    const Value& ValueAt(uint32_t index) const { return _values[index]; }
    std::string_view MemberName(const ClassInfo& c, uint32_t i) const {
        return _memberNames[c.firstMember + i];
    }
    const TypeRef& MemberType(const ClassInfo& c, uint32_t i) const {
        return _memberTypes[c.firstMember + i];
    }
    // Index of the member with this name, trying `hint` first; -1 when absent.
    int FindMember(const ClassInfo& c, std::string_view name, uint32_t hint) const;
    std::string_view LibraryName(int32_t id) const;
    // The node a value stands for; kNone for null or a primitive. References are
    // resolved when the parse ends (one to an object never defined fails the parse).
    static uint32_t Resolve(const Value& v) { return v.kind == Value::Kind::Node ? v.index : kNone; }
    const uint8_t* Bytes(uint32_t offset) const { return _data.data() + offset; }
    std::string_view StringOf(const Node& n) const {
        return {reinterpret_cast<const char*>(_data.data()) + n.first, n.count};
    }
    size_t NodeCount() const { return _nodes.size(); }
    size_t ClassCount() const { return _classes.size(); }
    size_t MemberSlotCount() const { return _memberTypes.size(); }
    // Forgets the parsed stream, keeping the memory for the next one.
    void Clear();

private:
    // Object ids to indices: direct tables for the small dense ids that writers
    // hand out (bounded by the input size), a hash map for any others.
    class IdMap {
    public:
        void Reset(size_t denseLimit);
        bool Insert(int32_t id, uint32_t value);  // false when the id is taken
        void Set(int32_t id, uint32_t value);
        uint32_t Find(int32_t id) const;  // kNone when absent

    private:
        uint32_t* Slot(int32_t id, bool grow);
        std::vector<uint32_t> _positive, _negative;  // value + 1; 0 is empty
        std::unordered_map<int32_t, uint32_t> _sparse;
        size_t _limit = 0;
    };

    bool Fail(std::string message);
    bool Need(size_t n);
    bool ReadByte(uint8_t& b);
    bool ReadInt32(int32_t& v);
    bool ReadString(std::string_view& s);
    bool ReadId(int32_t& id, const char* what);
    bool ReadPrimitive(NrbfPrimitive p, Value& v);
    bool ReadPrimitiveCode(NrbfPrimitive& p);
    bool ReadTypeInfo(NrbfBinaryType binary, TypeRef& t);
    bool ReadLibrary();
    bool CountRecord();
    bool AddNode(const Node& n, uint32_t& index);
    bool ReserveValues(uint32_t count, uint32_t& first);
    bool ReadObject(NrbfRecord record, uint32_t depth, uint32_t& node);
    bool ReadClass(NrbfRecord record, uint32_t depth, uint32_t& node);
    bool ReadMembers(uint32_t node, uint32_t depth);
    bool ReadArray(NrbfRecord record, uint32_t depth, uint32_t& node);
    bool ReadElements(uint32_t node, uint32_t depth);
    bool ReadValue(const TypeRef& type, uint32_t depth, Value& v);
    bool ReadReferenceable(uint32_t depth, Value& v);
    bool Link();

    std::span<const uint8_t> _data;
    size_t _pos = 0;
    NrbfLimits _limits;
    std::string _error;
    uint32_t _records = 0;
    uint32_t _root = kNone;
    std::vector<Node> _nodes;
    std::vector<Value> _values;
    std::vector<ClassInfo> _classes;
    std::vector<std::string_view> _memberNames;
    std::vector<TypeRef> _memberTypes;
    IdMap _nodeById;
    IdMap _classById;
    std::unordered_map<int32_t, std::string_view> _libraries;
};

}  // namespace engine
