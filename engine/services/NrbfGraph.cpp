/*
 * Parses an MS-NRBF stream into flat tables of nodes, values, classes and members that refer to
 * one another by index. Parse checks the header, reads records up to the end marker and then has
 * Link turn object ids into node indexes, since a reference may come before its object. Nested
 * records are read by recursion, with the depth passed down and checked. Names, string texts and
 * primitive arrays stay in the input as views or byte offsets, so the caller's bytes must outlive
 * the graph's use. A failed step records an error and returns false, which its callers pass up.
 */
#include "engine/services/NrbfGraph.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

namespace engine {
namespace {

// Code 4 is a gap in NrbfPrimitive and 0 is None. The check has to come before the cast, because a
// cast to the enum takes any byte.
bool ValidPrimitive(uint8_t code) {
    return code >= 1 && code <= 16 && code != 4;
}

}  // namespace

// Empties all three stores together with the change of limit: the limit decides which store an id
// lives in, so entries kept from an older limit could no longer be found.
void NrbfGraph::IdMap::Reset(size_t denseLimit) {
    _positive.clear();
    _negative.clear();
    _sparse.clear();
    _limit = denseLimit;
}

// Finds the direct-table cell of an id, or null when the id is beyond the limit or, without grow,
// beyond the table's present size. A cell holds the value plus one, so that 0 can mean empty and
// index 0 can still be stored. The pointer is good only until the table grows again.
uint32_t* NrbfGraph::IdMap::Slot(int32_t id, bool grow) {
    // Widened to 64 bits before the negation, since the smallest int32 has no positive counterpart
    // in 32 bits.
    const size_t k = id > 0 ? size_t(id) : size_t(-int64_t(id));
    if (k > _limit) return nullptr;
    auto& table = id > 0 ? _positive : _negative;
    if (k >= table.size()) {
        if (!grow) return nullptr;
        // Doubling keeps repeated growth cheap, and the cap keeps the table within the limit. With
        // a limit of 100 and 60 cells, id 60 asks for max(61, 120) = 120 cells and gets 101, which
        // still covers id 100.
        table.resize(std::min(std::max(k + 1, table.size() * 2), _limit + 1), 0);
    }
    return &table[k];
}

// Refuses an id that is already present and leaves its old value alone; AddNode relies on this to
// detect an object defined twice.
bool NrbfGraph::IdMap::Insert(int32_t id, uint32_t value) {
    if (uint32_t* slot = Slot(id, true)) {
        if (*slot) return false;
        *slot = value + 1;
        return true;
    }
    return _sparse.emplace(id, value).second;
}

// Unlike Insert, this overwrites an existing entry. ReadClass can use it because a repeated object
// id is refused by AddNode right afterwards.
void NrbfGraph::IdMap::Set(int32_t id, uint32_t value) {
    if (uint32_t* slot = Slot(id, true)) {
        *slot = value + 1;
    } else {
        _sparse[id] = value;
    }
}

uint32_t NrbfGraph::IdMap::Find(int32_t id) const {
    // The const_cast changes nothing here: without grow, Slot does not resize a table.
    if (uint32_t* slot = const_cast<IdMap*>(this)->Slot(id, false)) return *slot ? *slot - 1 : kNone;
    const size_t k = id > 0 ? size_t(id) : size_t(-int64_t(id));
    // An id within the limit is never put in the sparse map, so a null cell already means it is
    // absent.
    if (k <= _limit) return kNone;
    auto it = _sparse.find(id);
    return it == _sparse.end() ? kNone : it->second;
}

// Keeps only the first message, with the read position at that moment, so a later failure cannot
// hide the cause. It returns false so that a caller can write "return Fail(...)".
bool NrbfGraph::Fail(std::string message) {
    if (_error.empty()) _error = fmt::format("{} (at byte {})", message, _pos);
    return false;
}

// The position never passes the end, so the subtraction cannot wrap, whereas adding a large n to
// the position could. Every read that advances the position must be covered by this check.
bool NrbfGraph::Need(size_t n) {
    if (_data.size() - _pos < n) return Fail("the stream ends too early");
    return true;
}

bool NrbfGraph::ReadByte(uint8_t& b) {
    if (!Need(1)) return false;
    b = _data[_pos++];
    return true;
}

bool NrbfGraph::ReadInt32(int32_t& v) {
    if (!Need(4)) return false;
    // Copied bytewise because records are packed and the position need not be aligned for an
    // int32.
    std::memcpy(&v, _data.data() + _pos, 4);
    _pos += 4;
    return true;
}

// The length comes first, seven bits to a byte with the lowest group first, and the high bit says
// that another byte follows: AC 02 gives 0x2C + (2 << 7) = 300. The result is a view into the
// input, not a copy.
bool NrbfGraph::ReadString(std::string_view& s) {
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        uint8_t b;
        if (!ReadByte(b)) return false;
        // Four bytes have supplied 28 bits by now, so the fifth may add only three more; this
        // keeps the length within 31 bits.
        if (shift == 28 && b > 0x07) return Fail("a string length is malformed");
        length |= uint32_t(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
        if (shift == 28) return Fail("a string length is malformed");
    }
    if (length > _limits.maxStringBytes)
        return Fail(fmt::format("a string of {} bytes is longer than the limit of {}", length,
                                _limits.maxStringBytes));
    if (!Need(length)) return false;
    s = {reinterpret_cast<const char*>(_data.data()) + _pos, length};
    _pos += length;
    return true;
}

// Zero is refused, while negative ids are allowed down to the same bound as positive ones. The
// word in "what" only serves the error message.
bool NrbfGraph::ReadId(int32_t& id, const char* what) {
    if (!ReadInt32(id)) return false;
    if (id == 0 || id < -_limits.maxObjectId || id > _limits.maxObjectId)
        return Fail(fmt::format("{} id {} is out of range", what, id));
    return true;
}

bool NrbfGraph::ReadPrimitiveCode(NrbfPrimitive& p) {
    uint8_t code;
    if (!ReadByte(code)) return false;
    if (!ValidPrimitive(code)) return Fail(fmt::format("unknown primitive type {}", code));
    p = NrbfPrimitive(code);
    return true;
}

// Leaves the raw bits in v.bits. Smaller types are not sign-extended, so an Int16 of -1 fills only
// two bytes, and whoever reads the value must interpret it by v.primitive.
bool NrbfGraph::ReadPrimitive(NrbfPrimitive p, Value& v) {
    v.kind = Value::Kind::Primitive;
    v.primitive = p;
    v.bits = 0;
    if (size_t size = NrbfPrimitiveSize(p)) {
        if (!Need(size)) return false;
        std::memcpy(&v.bits, _data.data() + _pos, size);
        _pos += size;
        return true;
    }
    if (p == NrbfPrimitive::Char) {
        // One UTF-8 encoded character.
        uint8_t lead;
        if (!ReadByte(lead)) return false;
        // The lead byte tells how many bytes follow; 9 marks a byte that cannot start a character.
        size_t more = lead < 0x80             ? 0
                      : (lead & 0xE0) == 0xC0 ? 1
                      : (lead & 0xF0) == 0xE0 ? 2
                      : (lead & 0xF8) == 0xF0 ? 3
                                              : 9;
        if (more == 9) return Fail("a character is malformed");
        if (!Need(more)) return false;
        v.bits = lead;
        // Packs the encoded bytes themselves, not the code point: C3 A9 becomes 0xC3A9.
        for (size_t i = 0; i < more; ++i) v.bits = (v.bits << 8) | _data[_pos++];
        return true;
    }
    if (p == NrbfPrimitive::Decimal) {
        std::string_view text;
        if (!ReadString(text)) return false;
        // A decimal is stored as text, so the bits hold the offset in the input where that text
        // starts, just after its length prefix.
        v.bits = uint64_t(text.data() - reinterpret_cast<const char*>(_data.data()));
        return true;
    }
    return Fail("unknown primitive type");
}

// Reads the extra data that follows a type code. Strings, objects and their arrays have none, and
// reading any for them would put the rest of the stream out of step.
bool NrbfGraph::ReadTypeInfo(NrbfBinaryType binary, TypeRef& t) {
    t.binary = binary;
    switch (binary) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            return ReadPrimitiveCode(t.primitive);
        case NrbfBinaryType::SystemClass:
            return ReadString(t.className);
        case NrbfBinaryType::Class:
            if (!ReadString(t.className) || !ReadInt32(t.library)) return false;
            // A library has to be defined earlier in the stream than the first type that names it.
            if (!_libraries.count(t.library))
                return Fail(fmt::format("library {} is not defined", t.library));
            return true;
        default:
            return true;
    }
}

// Counts over the whole stream, nested records included, so nesting does not get round the limit.
bool NrbfGraph::CountRecord() {
    if (++_records > _limits.maxRecords)
        return Fail(fmt::format("the stream has more than {} records", _limits.maxRecords));
    return true;
}

bool NrbfGraph::ReadLibrary() {
    int32_t id;
    std::string_view name;
    if (!ReadId(id, "library") || !ReadString(name)) return false;
    if (!_libraries.emplace(id, name).second) return Fail(fmt::format("library {} is defined twice", id));
    return true;
}

// The id maps to the position the node is about to take, so the insert and the push must stay
// together.
bool NrbfGraph::AddNode(const Node& n, uint32_t& index) {
    if (!_nodeById.Insert(n.id, uint32_t(_nodes.size())))
        return Fail(fmt::format("object {} is defined twice", n.id));
    index = uint32_t(_nodes.size());
    _nodes.push_back(n);
    return true;
}

// Sets aside one unbroken block for an object's members or an array's elements before any of them
// is read. Values of nested objects then land behind it, and first and count are enough to find
// the whole block. The stored total never exceeds the limit, so the subtraction cannot wrap.
bool NrbfGraph::ReserveValues(uint32_t count, uint32_t& first) {
    if (count > _limits.maxValues - _values.size())
        return Fail(fmt::format("the stream has more than {} values", _limits.maxValues));
    first = uint32_t(_values.size());
    _values.resize(_values.size() + count);
    return true;
}

bool NrbfGraph::ReadClass(NrbfRecord record, uint32_t depth, uint32_t& node) {
    Node n;
    n.kind = Node::Kind::Class;
    if (!ReadId(n.id, "object")) return false;
    if (record == NrbfRecord::ClassWithId) {
        int32_t metadata;
        if (!ReadInt32(metadata)) return false;
        // The id names an earlier object whose own record spelled the class out. Objects read
        // through ClassWithId are not entered in _classById, so they cannot serve as the source
        // for another one.
        n.classInfo = _classById.Find(metadata);
        if (n.classInfo == kNone)
            return Fail(fmt::format("class of object {} refers to unknown object {}", n.id, metadata));
    } else {
        ClassInfo c;
        c.system = record == NrbfRecord::SystemClassWithMembersAndTypes;
        int32_t count;
        if (!ReadString(c.name) || !ReadInt32(count)) return false;
        // The sign is tested first, because a negative count would turn into a huge unsigned one.
        if (count < 0 || uint32_t(count) > _limits.maxMembers)
            return Fail(
                fmt::format("class {} has {} members, outside 0..{}", c.name, count, _limits.maxMembers));
        if (uint32_t(count) > _limits.maxValues - _memberNames.size())
            return Fail(fmt::format("the stream declares more than {} members", _limits.maxValues));
        // Each name takes at least its length byte, so a count larger than the bytes left is
        // refused before the vector of type codes is allocated.
        if (!Need(size_t(count))) return false;
        c.firstMember = uint32_t(_memberNames.size());
        c.memberCount = uint32_t(count);
        for (int32_t i = 0; i < count; ++i) {
            std::string_view name;
            if (!ReadString(name)) return false;
            _memberNames.push_back(name);
        }
        // The stream lists all the names, then all the type codes, then the extra data of all the
        // types. The codes must therefore be kept until the third pass. Names and types are
        // appended in equal numbers, so firstMember serves both tables.
        std::vector<NrbfBinaryType> binaries(static_cast<size_t>(count));
        for (auto& b : binaries) {
            uint8_t code;
            if (!ReadByte(code)) return false;
            if (code > 7) return Fail(fmt::format("unknown member type {} in class {}", code, c.name));
            b = NrbfBinaryType(code);
        }
        for (auto b : binaries) {
            TypeRef t;
            if (!ReadTypeInfo(b, t)) return false;
            _memberTypes.push_back(t);
        }
        if (!c.system) {
            if (!ReadInt32(c.library)) return false;
            if (!_libraries.count(c.library))
                return Fail(
                    fmt::format("class {} names library {}, which is not defined", c.name, c.library));
        }
        n.classInfo = uint32_t(_classes.size());
        _classes.push_back(c);
        // Registered before the members are read, so that a nested object of the same class, such
        // as the next link of a chain, can already refer to it.
        _classById.Set(n.id, n.classInfo);
    }
    n.count = _classes[n.classInfo].memberCount;
    if (!ReserveValues(n.count, n.first) || !AddNode(n, node)) return false;
    return ReadMembers(node, depth);
}

// Works with indexes and copies, because reading a nested object can grow the node, class and
// value tables and would leave references into them dangling. For the same reason each value is
// read into a local and stored afterwards.
bool NrbfGraph::ReadMembers(uint32_t node, uint32_t depth) {
    const uint32_t first = _nodes[node].first, count = _nodes[node].count;
    const ClassInfo c = _classes[_nodes[node].classInfo];
    for (uint32_t i = 0; i < count; ++i) {
        Value v;
        const TypeRef type =
            _memberTypes[c.firstMember + i];  // the table may grow while nested records are read
        if (!ReadValue(type, depth, v)) return false;
        _values[first + i] = v;
    }
    return true;
}

bool NrbfGraph::ReadArray(NrbfRecord record, uint32_t depth, uint32_t& node) {
    Node n;
    if (!ReadId(n.id, "object")) return false;
    // A BinaryArray states its shape and rank before the length and its element type after it; the
    // other array records have neither shape nor rank.
    if (record == NrbfRecord::BinaryArray) {
        uint8_t shape;
        int32_t rank;
        if (!ReadByte(shape) || !ReadInt32(rank)) return false;
        if (shape != 0 || rank != 1) return Fail("only single-dimension arrays are supported");
    }
    int32_t length;
    if (!ReadInt32(length)) return false;
    if (length < 0 || uint32_t(length) > _limits.maxArrayLength)
        return Fail(fmt::format("an array of {} elements is outside 0..{}", length, _limits.maxArrayLength));
    n.count = uint32_t(length);
    if (record == NrbfRecord::BinaryArray) {
        uint8_t code;
        if (!ReadByte(code)) return false;
        if (code > 7) return Fail(fmt::format("unknown array element type {}", code));
        if (!ReadTypeInfo(NrbfBinaryType(code), n.element)) return false;
    } else if (record == NrbfRecord::ArraySinglePrimitive) {
        n.element.binary = NrbfBinaryType::Primitive;
        if (!ReadPrimitiveCode(n.element.primitive)) return false;
    } else {
        n.element.binary =
            record == NrbfRecord::ArraySingleString ? NrbfBinaryType::String : NrbfBinaryType::Object;
    }
    if (n.element.binary == NrbfBinaryType::Primitive) {
        size_t size = NrbfPrimitiveSize(n.element.primitive);
        if (size == 0) return Fail("arrays of characters or decimals are not supported");
        n.kind = Node::Kind::PrimitiveArray;
        n.primitive = n.element.primitive;
        // With the default limits this is at most 8 * 1,000,000 bytes, and all of them must be
        // present before the position skips over them.
        if (!Need(size * n.count)) return false;
        // For a primitive array, first is a byte offset into the input, not an index into _values,
        // and no values are reserved. Node kind must be checked before first is used.
        n.first = uint32_t(_pos);
        _pos += size * n.count;
        return AddNode(n, node);
    }
    n.kind = Node::Kind::Array;
    if (!ReserveValues(n.count, n.first) || !AddNode(n, node)) return false;
    return ReadElements(node, depth);
}

bool NrbfGraph::ReadElements(uint32_t node, uint32_t depth) {
    const uint32_t first = _nodes[node].first, count = _nodes[node].count;
    for (uint32_t i = 0; i < count;) {
        if (!Need(1)) return false;
        // Only a peek: a run of nulls fills several elements and is handled here, while for other
        // records ReadReferenceable must still find the code byte.
        auto record = NrbfRecord(_data[_pos]);
        if (record == NrbfRecord::ObjectNullMultiple256 || record == NrbfRecord::ObjectNullMultiple) {
            ++_pos;
            if (!CountRecord()) return false;
            int32_t run;
            if (record == NrbfRecord::ObjectNullMultiple256) {
                uint8_t b;
                if (!ReadByte(b)) return false;
                run = b;
            } else if (!ReadInt32(run)) {
                return false;
            }
            // A run of at least one guarantees progress, and it may not pass the array's end: with
            // 5 elements and one already read, a run of 4 fits and 5 fails.
            if (run < 1 || uint32_t(run) > count - i)
                return Fail(fmt::format("a run of {} nulls overruns its array", run));
            i += uint32_t(run);  // the values are null already
            continue;
        }
        Value v;
        if (!ReadReferenceable(depth, v)) return false;
        _values[first + i] = v;
        ++i;
    }
    return true;
}

// A declared primitive is stored bare, without a record code in front; other types start with a
// record.
bool NrbfGraph::ReadValue(const TypeRef& type, uint32_t depth, Value& v) {
    if (type.binary == NrbfBinaryType::Primitive) return ReadPrimitive(type.primitive, v);
    return ReadReferenceable(depth, v);
}

// Reads one value that is null, a reference, a boxed primitive or an object written in place.
// Library definitions may stand in front of it, so the loop goes on until a real value arrives.
bool NrbfGraph::ReadReferenceable(uint32_t depth, Value& v) {
    for (;;) {
        uint8_t code;
        if (!ReadByte(code)) return false;
        if (!CountRecord()) return false;
        auto record = NrbfRecord(code);
        switch (record) {
            case NrbfRecord::BinaryLibrary:
                if (!ReadLibrary()) return false;
                continue;
            case NrbfRecord::ObjectNull:
                v = Value{};
                return true;
            case NrbfRecord::MemberReference: {
                int32_t id;
                if (!ReadId(id, "referenced object")) return false;
                v = Value{};
                v.kind = Value::Kind::Reference;
                // Holds the object id for now, not a node index; Link replaces it. The casts there
                // and back keep negative ids: -5 is held as 0xFFFFFFFB and becomes -5 again.
                v.index = uint32_t(id);
                return true;
            }
            case NrbfRecord::MemberPrimitiveTyped: {
                NrbfPrimitive p;
                return ReadPrimitiveCode(p) && ReadPrimitive(p, v);
            }
            case NrbfRecord::ClassWithId:
            case NrbfRecord::SystemClassWithMembersAndTypes:
            case NrbfRecord::ClassWithMembersAndTypes:
            case NrbfRecord::BinaryObjectString:
            case NrbfRecord::BinaryArray:
            case NrbfRecord::ArraySinglePrimitive:
            case NrbfRecord::ArraySingleObject:
            case NrbfRecord::ArraySingleString: {
                uint32_t node;
                // Only an object written in place adds a level; a reference adds none, so long or
                // cyclic chains of references do not count as nesting.
                if (!ReadObject(record, depth + 1, node)) return false;
                v = Value{};
                v.kind = Value::Kind::Node;
                v.index = node;
                return true;
            }
            default:
                return Fail(fmt::format("record type {} is not allowed here", code));
        }
    }
}

bool NrbfGraph::ReadObject(NrbfRecord record, uint32_t depth, uint32_t& node) {
    // Also bounds the recursion through ReadClass or ReadArray and back here. Top-level records
    // have depth 0, so with the default limit depth 64 is accepted and 65 refused.
    if (depth > _limits.maxDepth)
        return Fail(fmt::format("records are nested deeper than {}", _limits.maxDepth));
    switch (record) {
        case NrbfRecord::ClassWithId:
        case NrbfRecord::SystemClassWithMembersAndTypes:
        case NrbfRecord::ClassWithMembersAndTypes:
            return ReadClass(record, depth, node);
        case NrbfRecord::BinaryObjectString: {
            Node n;
            n.kind = Node::Kind::String;
            std::string_view s;
            if (!ReadId(n.id, "object") || !ReadString(s)) return false;
            // As with decimals, the text stays in the input: first is its byte offset and count
            // its length in bytes.
            n.first = uint32_t(s.data() - reinterpret_cast<const char*>(_data.data()));
            n.count = uint32_t(s.size());
            return AddNode(n, node);
        }
        case NrbfRecord::BinaryArray:
        case NrbfRecord::ArraySinglePrimitive:
        case NrbfRecord::ArraySingleObject:
        case NrbfRecord::ArraySingleString:
            return ReadArray(record, depth, node);
        default:
            return Fail(fmt::format("record type {} is not supported", int(record)));
    }
}

// Runs once the whole stream is read, when forward references can be resolved too. After success
// no value is left with kind Reference; shared and cyclic objects simply hold the same node index
// more than once.
bool NrbfGraph::Link() {
    for (auto& v : _values) {
        if (v.kind != Value::Kind::Reference) continue;
        const uint32_t node = _nodeById.Find(int32_t(v.index));
        if (node == kNone)
            return Fail(fmt::format("a member refers to object {}, which the stream does not hold",
                                    int32_t(v.index)));
        v.kind = Value::Kind::Node;
        v.index = node;
    }
    return true;
}

// The hint is the position where the caller expects the member. When it matches, the scan is
// saved; when members are in another order or missing, the names are searched from the start.
// Returns the position within the class, or -1.
int NrbfGraph::FindMember(const ClassInfo& c, std::string_view name, uint32_t hint) const {
    if (hint < c.memberCount && _memberNames[c.firstMember + hint] == name) return int(hint);
    for (uint32_t i = 0; i < c.memberCount; ++i)
        if (_memberNames[c.firstMember + i] == name) return int(i);
    return -1;
}

// An unknown id gives an empty view rather than an error.
std::string_view NrbfGraph::LibraryName(int32_t id) const {
    auto it = _libraries.find(id);
    return it == _libraries.end() ? std::string_view{} : it->second;
}

// Must also drop the old error, since Fail would otherwise keep it and hide the next one.
void NrbfGraph::Clear() {
    _data = {};
    _pos = 0;
    _error.clear();
    _records = 0;
    _root = kNone;
    _nodes.clear();
    _values.clear();
    _classes.clear();
    _memberNames.clear();
    _memberTypes.clear();
    _nodeById.Reset(0);
    _classById.Reset(0);
    _libraries.clear();
}

// Can be called again on the same graph, as it starts from a cleared state. The root is set only
// at the very end, so after a failure it stays kNone even though some nodes may have been read.
bool NrbfGraph::Parse(std::span<const uint8_t> bytes, const NrbfLimits& limits) {
    Clear();
    _data = bytes;
    _limits = limits;
    if (bytes.empty()) return Fail("the stream is empty");
    if (bytes.size() > limits.maxInputBytes)
        return Fail(fmt::format("the stream of {} bytes is larger than the limit of {}", bytes.size(),
                                limits.maxInputBytes));
    uint8_t code;
    int32_t rootId, headerId, major, minor;
    if (!ReadByte(code)) return false;
    if (code != uint8_t(NrbfRecord::SerializedStreamHeader))
        return Fail("the stream does not start with a header");
    // The header id is read only to move past it; the root id is kept until all objects are known.
    if (!ReadInt32(rootId) || !ReadInt32(headerId) || !ReadInt32(major) || !ReadInt32(minor)) return false;
    if (major != 1 || minor != 0)
        return Fail(fmt::format("format version {}.{} is not supported", major, minor));
    // Every object takes six bytes or more, so ids up to a quarter of the input size
    // hold a dense numbering in direct tables.
    const size_t dense = std::min<size_t>(bytes.size() / 4 + 64, size_t(limits.maxObjectId));
    _nodeById.Reset(dense);
    _classById.Reset(dense);
    // These are estimates to save reallocation, not limits; the tables still grow when a stream
    // holds more.
    _nodes.reserve(bytes.size() / 24);
    _values.reserve(std::min<size_t>(bytes.size() / 4, limits.maxValues));
    for (;;) {
        if (!ReadByte(code) || !CountRecord()) return false;
        auto record = NrbfRecord(code);
        if (record == NrbfRecord::MessageEnd) break;
        if (record == NrbfRecord::BinaryLibrary) {
            if (!ReadLibrary()) return false;
            continue;
        }
        uint32_t node;
        switch (record) {
            case NrbfRecord::ClassWithId:
            case NrbfRecord::SystemClassWithMembersAndTypes:
            case NrbfRecord::ClassWithMembersAndTypes:
            case NrbfRecord::BinaryObjectString:
            case NrbfRecord::BinaryArray:
            case NrbfRecord::ArraySinglePrimitive:
            case NrbfRecord::ArraySingleObject:
            case NrbfRecord::ArraySingleString:
                // Objects that others refer to usually stand here, at the top level. Their node
                // index is not needed, as AddNode has entered them by id.
                if (!ReadObject(record, 0, node)) return false;
                break;
            default:
                return Fail(fmt::format("record type {} is not allowed at the top level", code));
        }
    }
    if (!Link()) return false;
    // The root id was not range-checked, but ReadId keeps zero and out-of-range ids from being
    // stored, so such a root ends in the error below.
    _root = _nodeById.Find(rootId);
    if (_root == kNone) return Fail(fmt::format("the root object {} is missing", rootId));
    return true;
}

}  // namespace engine
