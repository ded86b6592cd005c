/*
 * Runs a read from start to end and holds it to the schema and the budgets. Start parses the bytes
 * into _graph and sizes the lookup tables from it; building records then queues their fills, Drain
 * works through that queue, and Finish releases the working state and gives the verdict. The
 * checks compare the types the stream declares with the NetType a C++ member expects, and remember
 * the last match. Failures meet in Fail, whose _failed flag ends the loops early and decides what
 * Finish returns.
 */
#include "engine/services/NrbfReader.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

// One tick is 100 ns counted from 0001-01-01, so this is 3652059 days of 864000000000 ticks, less
// one.
constexpr int64_t kMaxTicks = 3155378975999999999LL;  // 9999-12-31 23:59:59.9999999

}  // namespace

// The budgets grow with the input but stop at the fixed maxima: with a factor of 4 and an
// allowance of 1000, 500 bytes may build 3000 values, or maxBuiltValues if that is lower. The
// three tables can be sized only after the parse, since their lengths come from the graph.
bool NrbfReader::Start(std::span<const uint8_t> bytes) {
    _error.clear();
    _failed = false;
    _depth = 0;
    _builtValues = _builtBytes = 0;
    _inputSize = bytes.size();
    const uint64_t relative = uint64_t(_limits.builtPerInputByte) * bytes.size() + _limits.builtAllowance;
    _valueBudget = std::min<uint64_t>(_limits.maxBuiltValues, relative);
    _byteBudget = std::min<uint64_t>(_limits.maxBuiltBytes, relative);
    _built.clear();
    _pending.clear();
    if (!_graph.Parse(bytes, _limits)) return Fail(_graph.Error());
    _builtIndex.assign(_graph.NodeCount(), 0);
    _classChecked.assign(_graph.ClassCount(), nullptr);
    _memberChecked.assign(_graph.MemberSlotCount(), nullptr);
    return true;
}

// Has to run after a failed Start as well, because the log line is written here. The records are
// zeroed while _built still owns them, so none is destroyed in the middle of the loop. _error and
// the built counts stay readable afterwards.
bool NrbfReader::Finish() {
    if (_failed) {
        // Empty what was built, so that shared records pointing at each other are freed.
        for (auto& built : _built) built.zero(built.object.get());
        Log::Errorf("Save-file read failed: {}", _error);
    }
    _built.clear();
    _pending.clear();
    _graph.Clear();
    return !_failed;
}

// Keeps the first message, so errors that follow from the first one don't hide it. The result is
// false in either case, which lets callers write "return Fail(...)".
bool NrbfReader::Fail(std::string message) {
    if (!_failed) {
        _failed = true;
        _error = std::move(message);
    }
    return false;
}

bool NrbfReader::DepthExceeded() {
    return Fail(fmt::format("values are nested deeper than {}", _limits.maxDepth));
}

// Called before the matching allocation or copy, so that an oversized request fails without using
// the memory. Reaching the budget exactly still passes.
bool NrbfReader::Charge(uint64_t values) {
    _builtValues += values;
    if (_builtValues > _valueBudget)
        return Fail(
            fmt::format("the graph builds more than {} values from {} bytes", _valueBudget, _inputSize));
    return true;
}

// Text is charged for each copy made, not once per string in the stream: a 1000-byte string
// referenced by 50 members costs 50000 bytes.
bool NrbfReader::ChargeBytes(uint64_t bytes) {
    _builtBytes += bytes;
    if (_builtBytes > _byteBudget)
        return Fail(fmt::format("the graph builds more than {} bytes of text from {} bytes", _byteBudget,
                                _inputSize));
    return true;
}

void NrbfReader::Drain() {
    // Shared records are filled here, one after another, so that a long chain of
    // references never nests calls.
    for (size_t i = 0; i < _pending.size() && !_failed; ++i) {
        // Copied, not referenced: the fill may append to _pending and reallocate it. For the same
        // reason the loop goes by index and reads the size again each time.
        Pending p = _pending[i];
        p.fill(*this, p.object, p.node);
    }
}

// The root node is wrapped in a made-up Value so that it passes the same checks as a Boxed member.
// The record in result has its fields filled only by Drain, and root receives it only once Finish
// has confirmed success; after a failure root stays empty.
bool NrbfReader::ReadBoxed(std::span<const uint8_t> bytes, Boxed& root) {
    root.Reset();
    if (!Start(bytes)) return Finish();
    Value v;
    v.kind = Value::Kind::Node;
    v.index = _graph.Root();
    Boxed result;
    ReadBoxedValue(result, v);
    Drain();
    if (!Finish()) return false;
    root = std::move(result);
    return true;
}

// The class name in the stream picks the C++ type here, so the library is compared before the
// registry is asked. Null gives an empty Boxed, while a primitive, string, array or system class
// fails the read.
void NrbfReader::ReadBoxedValue(Boxed& out, const Value& v) {
    const uint32_t node = NrbfGraph::Resolve(v);
    if (node == NrbfGraph::kNone) {
        if (v.kind == Value::Kind::Primitive) {
            Fail("an object member holds a primitive, not a saved record");
        } else {
            out.Reset();
        }
        return;
    }
    const Node& n = _graph.NodeAt(node);
    if (n.kind != Node::Kind::Class) {
        Fail("an object member holds a string or an array, not a saved record");
        return;
    }
    const ClassInfo& c = _graph.ClassOf(n);
    if (c.system) {
        Fail(fmt::format("an object member holds the system class {}, not a saved record", c.name));
        return;
    }
    if (_graph.LibraryName(c.library) != NrbfLibraryName()) {
        Fail(fmt::format("class {} is from library '{}', not ours", c.name, _graph.LibraryName(c.library)));
        return;
    }
    const RecordType* type = RecordRegistry::Find(c.name);
    if (!type) {
        Fail(fmt::format("class {} is unknown", c.name));
        return;
    }
    std::shared_ptr<void> object = type->read(*this, node);
    if (object) out = Boxed::FromErased(std::move(object), type->key, type->className);
}

// The kind of type decides how much more must agree: primitives and their arrays need the same
// element code, system classes the same name, and other classes the library too. Strings, objects
// and their arrays carry no further detail.
bool NrbfReader::TypeMatches(const NrbfGraph::TypeRef& t, const NetType& expected) const {
    if (t.binary != expected.binary) return false;
    switch (t.binary) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            return t.primitive == expected.primitive;
        case NrbfBinaryType::SystemClass:
            return t.className == expected.name;
        case NrbfBinaryType::Class:
            return t.className == expected.name && _graph.LibraryName(t.library) == NrbfLibraryName();
        default:
            return true;
    }
}

std::string NrbfReader::Describe(const NrbfGraph::TypeRef& t) const {
    switch (t.binary) {
        case NrbfBinaryType::Primitive:
            return std::string(NetPrimitiveName(t.primitive));
        case NrbfBinaryType::PrimitiveArray:
            return std::string(NetPrimitiveName(t.primitive)) + "[]";
        case NrbfBinaryType::String:
            return "System.String";
        case NrbfBinaryType::Object:
            return "System.Object";
        case NrbfBinaryType::ObjectArray:
            return "System.Object[]";
        case NrbfBinaryType::StringArray:
            return "System.String[]";
        case NrbfBinaryType::SystemClass:
            return std::string(t.className);
        case NrbfBinaryType::Class:
            return fmt::format("{} (library '{}')", t.className, _graph.LibraryName(t.library));
    }
    return "?";
}

bool NrbfReader::CheckMember(const ClassInfo& c, uint32_t member, const NetType& expected) {
    // The cache compares addresses, so it helps only when the same NetType object is passed each
    // time. A different expected type goes through the full comparison again.
    const NetType*& checked = _memberChecked[c.firstMember + member];
    if (checked == &expected) return true;
    const NrbfGraph::TypeRef& t = _graph.MemberType(c, member);
    if (TypeMatches(t, expected)) {
        checked = &expected;
        return true;
    }
    return Fail(fmt::format("member {} of {} is {} in the file, but {} is expected",
                            _graph.MemberName(c, member), c.name, Describe(t), expected.name));
}

bool NrbfReader::CheckClass(const Node& n, const NetType& expected) {
    if (n.kind != Node::Kind::Class)
        return Fail(fmt::format("object {} is not a class where {} is expected", n.id, expected.name));
    const NetType*& checked = _classChecked[n.classInfo];
    if (checked == &expected) return true;
    const ClassInfo& c = _graph.ClassOf(n);
    if (c.name != expected.name || c.system != expected.system)
        return Fail(fmt::format("object {} is a {} where {} is expected", n.id, c.name, expected.name));
    if (!c.system && _graph.LibraryName(c.library) != NrbfLibraryName())
        return Fail(
            fmt::format("class {} is from library '{}', not ours", c.name, _graph.LibraryName(c.library)));
    checked = &expected;
    return true;
}

// Both the declared member type and the class of the object actually stored must be on the
// accepted list, as the two can differ. A missing or null comparer passes. The node must already
// be known to be a class.
bool NrbfReader::CheckComparer(const Node& n, int member, const std::vector<std::string>& accepted) {
    const ClassInfo& c = _graph.ClassOf(n);
    if (member < 0) return true;
    const NrbfGraph::TypeRef& t = _graph.MemberType(c, uint32_t(member));
    auto known = [&](std::string_view name) {
        for (auto& a : accepted)
            if (a == name) return true;
        return false;
    };
    if (t.binary != NrbfBinaryType::SystemClass || !known(t.className))
        return Fail(
            fmt::format("the comparer of {} is {}, which is not a default comparer", c.name, Describe(t)));
    const uint32_t comparer = NrbfGraph::Resolve(_graph.ValueAt(n.first + uint32_t(member)));
    if (comparer == NrbfGraph::kNone) return true;
    const Node& cn = _graph.NodeAt(comparer);
    if (cn.kind != Node::Kind::Class || !_graph.ClassOf(cn).system || !known(_graph.ClassOf(cn).name))
        return Fail(fmt::format("the comparer of {} is not a default comparer", c.name));
    return true;
}

bool NrbfReader::FailElements(const Node& array, const NetType& expected) {
    std::string found = array.kind == Node::Kind::PrimitiveArray
                            ? std::string(NetPrimitiveName(array.primitive))
                        : array.kind == Node::Kind::Array ? Describe(array.element)
                                                          : std::string("no array");
    return Fail(
        fmt::format("object {} holds {} elements where {} is expected", array.id, found, expected.name));
}

bool NrbfReader::ReadDateTime(uint64_t bits, DateTime& out) {
    // The low 62 bits are the ticks and the top two the kind, so 0x4000000000000001 is tick 1 in
    // Utc. Masking leaves no negative value, which is why only the upper bound is tested.
    int64_t ticks = int64_t(bits & 0x3FFFFFFFFFFFFFFFull);
    if (ticks > kMaxTicks) return Fail("a date is out of range");
    out.ticks = ticks;
    uint64_t kind = bits >> 62;
    // Kind 3 is a local time in the hour that a clock change repeats.
    out.kind = kind == 0 ? DateTimeKind::Unspecified : kind == 1 ? DateTimeKind::Utc : DateTimeKind::Local;
    return true;
}

}  // namespace engine
