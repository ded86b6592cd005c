// Reads a graph of saved records from an MS-NRBF stream, bound to a schema: it
// builds only the record type asked for, the record types its members name, the
// registered records a Boxed member holds, and the system collections and values
// among them. Every class name and library, every member type and every element
// type in the file must be the one the C++ record declares; lengths, counts,
// nesting and ids are held to NrbfLimits. Anything else gives a clean failure
// with a log line saying what was wrong, never a crash.
//     std::shared_ptr<FileData> envelope;
//     if (!NrbfReader().Read(bytes, envelope)) ...   // logged
// Members that the file lacks read as null, 0, false or empty; members the file
// has and the record does not are skipped. Shared objects and cycles keep their
// identity. A null string, list, array or dictionary reads as an empty one.
#pragma once

#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/services/NetType.h"
#include "engine/services/NrbfGraph.h"
#include "engine/services/RecordRegistry.h"

namespace engine {

// Builds in two steps so that shared records can refer to each other freely: ReadShared creates an
// empty record and queues it, and its fields are read later from the queue. Value-type records,
// lists, arrays and dictionaries are read in place by recursion, which Nesting bounds. Errors are
// not thrown by the checks but noted in _failed, so code that goes on after a nested read has to
// test it. One reader can serve several reads in turn, as Start resets the state.
class NrbfReader {
public:
    explicit NrbfReader(NrbfLimits limits = {}) : _limits(limits) {}

    template <class T>
    bool Read(std::span<const uint8_t> bytes, std::shared_ptr<T>& root) {
        static_assert(SavedRecord<T>, "the root of a saved graph is a saved record");
        root.reset();
        if (!Start(bytes)) return Finish();
        // The pointer may be null if the root has the wrong class, and otherwise refers to a
        // record whose fields are still unread. Drain does nothing after a failure, so no test is
        // needed between the two calls.
        std::shared_ptr<void> object = ReadShared<T>(_graph.Root());
        Drain();
        if (!Finish()) return false;
        root = std::static_pointer_cast<T>(object);
        return true;
    }
    // The same with a root of any registered class.
    bool ReadBoxed(std::span<const uint8_t> bytes, Boxed& root);

    // What the last read built: values and text bytes, as held to the limits.
    uint64_t BuiltValues() const { return _builtValues; }
    uint64_t BuiltBytes() const { return _builtBytes; }

    // What went wrong in the last read; empty after a success.
    const std::string& Error() const { return _error; }

    // Builds the record object of a node (identity kept). Registered per class.
    template <class T>
    static std::shared_ptr<void> ReadRecordObject(NrbfReader& r, uint32_t node) {
        // The record comes back queued but not yet filled, so a caller must not look at its fields
        // before the queue is drained.
        return r.ReadShared<T>(node);
    }

    // Sets a member to what a member absent from the file reads as.
    template <class M>
    static void ZeroValue(M& m);

private:
    using Value = NrbfGraph::Value;
    using Node = NrbfGraph::Node;
    using ClassInfo = NrbfGraph::ClassInfo;

    // Keeps a shared record alive until Finish, and with it the raw pointer that Pending holds.
    struct Built {
        // The RecordTypeKey of the C++ type, needed because shared_ptr<void> no longer tells it.
        const void* type;
        std::shared_ptr<void> object;
        void (*zero)(void*);
    };
    // A record waiting for its fields. The object pointer doesn't own anything; the entry in
    // _built does.
    struct Pending {
        void* object;
        uint32_t node;
        void (*fill)(NrbfReader&, void*, uint32_t);
    };
    // Visitor handed to a record's Fields, which calls it once per field with the name and the
    // member to fill. It matches by name, so the file may order its members differently.
    struct FieldReader {
        NrbfReader& r;
        const Node& node;
        const ClassInfo& cls;
        // Where the next field is expected. With file members A, B, C and a record of A and C, A
        // is found at 0 and sets this to 1; C is tried at 1, found at 2, and sets it to 3. A field
        // the file lacks leaves it unchanged.
        uint32_t next = 0;
        template <class F>
        void operator()(std::string_view name, F& field) {
            // Fields has no way to stop halfway, so after a failure the remaining calls must fall
            // through.
            if (r._failed) return;
            int i = r._graph.FindMember(cls, name, next);
            if (i < 0) {
                ZeroValue(field);
                return;
            }
            next = uint32_t(i) + 1;
            if (!r.CheckMember(cls, uint32_t(i), NetTypeOf<F>())) return;
            r.ReadValue(field, r._graph.ValueAt(node.first + uint32_t(i)));
        }
    };
    struct Zeroer {
        template <class F>
        void operator()(std::string_view, F& field) {
            ZeroValue(field);
        }
    };
    // Counts one level of recursion for as long as it is in scope. Users must test Ok() before
    // going deeper.
    class Nesting {
    public:
        explicit Nesting(NrbfReader& r) : _r(r) {
            // With maxDepth 3 the third level passes and the fourth calls DepthExceeded, which
            // returns false. The count goes up in both cases, so the destructor can lower it
            // without a condition.
            _ok = ++_r._depth <= _r._limits.maxDepth || _r.DepthExceeded();
        }
        ~Nesting() { --_r._depth; }
        bool Ok() const { return _ok; }

    private:
        NrbfReader& _r;
        bool _ok;
    };

    bool Start(std::span<const uint8_t> bytes);
    bool Finish();
    bool Fail(std::string message);
    bool DepthExceeded();
    bool Charge(uint64_t values);
    bool ChargeBytes(uint64_t bytes);
    void Drain();

    bool TypeMatches(const NrbfGraph::TypeRef& t, const NetType& expected) const;
    std::string Describe(const NrbfGraph::TypeRef& t) const;
    bool CheckMember(const ClassInfo& c, uint32_t member, const NetType& expected);
    bool CheckClass(const Node& n, const NetType& expected);
    bool CheckComparer(const Node& n, int member, const std::vector<std::string>& accepted);
    bool FailElements(const Node& array, const NetType& expected);
    bool ReadDateTime(uint64_t bits, DateTime& out);
    void ReadBoxedValue(Boxed& out, const Value& v);

    template <class T>
    std::shared_ptr<void> ReadShared(uint32_t node);
    // The node must have passed CheckClass for T first: ClassOf and node.first mean what is needed
    // here only for a class node.
    template <class T>
    void ReadFields(T& record, uint32_t node) {
        const Node& n = _graph.NodeAt(node);
        FieldReader reader{*this, n, _graph.ClassOf(n)};
        record.Fields(reader);
    }
    // Static and typed with void* so that every record type fits the one function pointer in
    // Pending; ZeroRecord does the same for Built.
    template <class T>
    static void FillRecord(NrbfReader& r, void* record, uint32_t node) {
        r.ReadFields(*static_cast<T*>(record), node);
    }
    template <class T>
    static void ZeroRecord(void* record) {
        Zeroer z;
        static_cast<T*>(record)->Fields(z);
    }
    template <class M>
    void ReadValue(M& out, const Value& v);
    template <class E>
    bool ElementMatches(const NrbfGraph::TypeRef& t) const;
    template <class E>
    void ReadElements(std::vector<E>& out, uint32_t array, uint32_t count);
    template <class E>
    void ReadList(std::vector<E>& out, uint32_t node);
    template <class K, class V>
    void ReadDictionary(Dictionary<K, V>& out, uint32_t node);
    template <class K>
    static const std::vector<std::string>& AcceptedComparers();

    NrbfLimits _limits;
    // Holds views into the caller's bytes, which therefore have to stay valid until Finish clears
    // it.
    NrbfGraph _graph;
    std::string _error;
    // Set by Fail and cleared only by the next Start.
    bool _failed = false;
    uint32_t _depth = 0;
    uint64_t _builtValues = 0;
    uint64_t _builtBytes = 0;
    uint64_t _valueBudget = 0;  // the limits, held to the input's size
    uint64_t _byteBudget = 0;
    size_t _inputSize = 0;
    std::vector<uint32_t> _builtIndex;  // per node: 1 + index into _built, 0 when not built
    std::vector<Built> _built;
    std::vector<Pending> _pending;
    // The type each class and member slot last matched, so that a class met many
    // times has its long names compared once.
    std::vector<const NetType*> _classChecked;
    std::vector<const NetType*> _memberChecked;
};

// Needs no reader, so both absent members and the cleanup after a failure can use it. A record
// held by value is zeroed field by field, while a shared one is only let go, which is what breaks
// cycles.
template <class M>
void NrbfReader::ZeroValue(M& m) {
    if constexpr (IsNetPrimitive<M> || SavedEnum<M>) {
        m = M{};
    } else if constexpr (SavedRecord<M>) {
        Zeroer z;
        m.Fields(z);
    } else if constexpr (IsSharedRecord<M>::value) {
        m.reset();
    } else if constexpr (std::is_same_v<M, Boxed>) {
        m.Reset();
    } else {
        m.clear();  // string, list, array, dictionary
    }
}

template <class T>
std::shared_ptr<void> NrbfReader::ReadShared(uint32_t node) {
    // The table stores the position plus one: the first record built is stored as 1 and found at
    // _built[0], leaving 0 to mean not built yet.
    if (uint32_t built = _builtIndex[node]) {
        const Built& b = _built[built - 1];
        // The cast back from shared_ptr<void> is unchecked, so a node may be handed out only as
        // the type it was built as.
        if (b.type == RecordTypeKey<T>()) return b.object;
        Fail(fmt::format("object {} is read both as {} and as another class", _graph.NodeAt(node).id,
                         T::ClassName));
        return nullptr;
    }
    if (!CheckClass(_graph.NodeAt(node), NetTypeOf<T>()) || !Charge(1)) return nullptr;
    auto object = std::make_shared<T>();
    // Registered before any field is read. If A refers to B and B back to A, reading B finds A
    // here and shares it instead of building it again without end.
    _built.push_back(Built{RecordTypeKey<T>(), object, &ZeroRecord<T>});
    _builtIndex[node] = uint32_t(_built.size());
    // Queued rather than filled at once, so a linked list of 100000 records takes 100000 turns of
    // Drain and not as many nested calls.
    _pending.push_back({object.get(), node, &FillRecord<T>});
    return object;
}

template <class M>
void NrbfReader::ReadValue(M& out, const Value& v) {
    // Each value costs one, nulls included, so a small array or record that is referenced again
    // and again still uses up the budget.
    if (_failed || !Charge(1)) return;
    const uint32_t node = NrbfGraph::Resolve(v);
    if constexpr (IsNetPrimitive<M>) {
        if (v.kind != Value::Kind::Primitive || v.primitive != PrimitiveOf<M>()) {
            Fail(fmt::format("found something else where {} was expected", NetTypeOf<M>().name));
        } else if constexpr (std::is_same_v<M, bool>) {
            // Any nonzero byte counts as true. Copying the raw byte could put something other than
            // 0 or 1 into a bool, which is undefined behaviour.
            out = (v.bits & 0xFF) != 0;
        } else if constexpr (std::is_same_v<M, DateTime>) {
            ReadDateTime(v.bits, out);
        } else {
            // Takes the first sizeof(M) bytes of bits, which are the low ones on a little-endian
            // machine: an int16_t of -2 is held as 0xFFFE and its bytes FE FF are copied.
            std::memcpy(&out, &v.bits, sizeof(M));
        }
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (node == NrbfGraph::kNone) {
            if (v.kind == Value::Kind::Primitive) {
                Fail("found a primitive where System.String was expected");
            } else {
                out.clear();
            }
            return;
        }
        const Node& n = _graph.NodeAt(node);
        if (n.kind != Node::Kind::String) {
            // A node of another kind also has a count and an offset, so without this test its data
            // would be taken for text.
            Fail("found an object where System.String was expected");
        } else if (ChargeBytes(n.count)) {
            out.assign(_graph.StringOf(n));
        }
    } else if constexpr (SavedEnum<M>) {
        using U = std::underlying_type_t<M>;
        if (node == NrbfGraph::kNone) {
            Fail(fmt::format("found nothing where enum {} was expected", NetTypeOf<M>().name));
            return;
        }
        const Node& n = _graph.NodeAt(node);
        if (!CheckClass(n, NetTypeOf<M>())) return;
        const ClassInfo& c = _graph.ClassOf(n);
        // An enum is stored as a class node with its number in the member value__. That member
        // must have the enum's underlying type, or the copy below would take the wrong number of
        // bytes.
        int i = _graph.FindMember(c, "value__", 0);
        if (i < 0) {
            Fail(fmt::format("enum {} has no value__", NetTypeOf<M>().name));
            return;
        }
        if (!CheckMember(c, uint32_t(i), NetTypeOf<U>())) return;
        U value{};
        std::memcpy(&value, &_graph.ValueAt(n.first + uint32_t(i)).bits, sizeof(U));
        out = M(value);
    } else if constexpr (SavedRecord<M>) {
        if (node == NrbfGraph::kNone) {
            Fail(fmt::format("found nothing where value type {} was expected", M::ClassName));
            return;
        }
        // A value type is filled in place and not entered in _built, so two references to the same
        // node give two separate copies. This path recurses, hence the nesting guard.
        if (!CheckClass(_graph.NodeAt(node), NetTypeOf<M>())) return;
        Nesting nesting(*this);
        if (nesting.Ok()) ReadFields(out, node);
    } else if constexpr (IsSharedRecord<M>::value) {
        if (node == NrbfGraph::kNone) {
            if (v.kind == Value::Kind::Primitive)
                Fail(fmt::format("found a primitive where {} was expected", NetTypeOf<M>().name));
            out.reset();
            return;
        }
        // Returns without reading the record's fields, so following a reference adds no depth.
        out = std::static_pointer_cast<typename M::element_type>(ReadShared<typename M::element_type>(node));
    } else if constexpr (IsList<M>::value) {
        out.clear();
        if (node != NrbfGraph::kNone) ReadList(out, node);
    } else if constexpr (IsNetArray<M>::value) {
        out.clear();
        if (node != NrbfGraph::kNone)
            ReadElements<typename M::value_type>(out, node, _graph.NodeAt(node).count);
    } else if constexpr (IsDictionary<M>::value) {
        out.clear();
        if (node != NrbfGraph::kNone) ReadDictionary(out, node);
    } else if constexpr (std::is_same_v<M, Boxed>) {
        ReadBoxedValue(out, v);
    } else {
        static_assert(detail::kUnsupportedMember<M>,
                      "this member type cannot be read: see engine/services/NetType.h");
    }
}

// For strings and Boxed the type code settles the match; other elements also have their names or
// primitive codes compared.
template <class E>
bool NrbfReader::ElementMatches(const NrbfGraph::TypeRef& t) const {
    if constexpr (std::is_same_v<E, std::string>) {
        return t.binary == NrbfBinaryType::String;
    } else if constexpr (std::is_same_v<E, Boxed>) {
        return t.binary == NrbfBinaryType::Object;
    } else {
        return TypeMatches(t, NetTypeOf<E>());
    }
}

// The count must not exceed the node's own: ReadValue passes that count itself, and ReadList
// checks its size against it first.
template <class E>
void NrbfReader::ReadElements(std::vector<E>& out, uint32_t array, uint32_t count) {
    const Node& a = _graph.NodeAt(array);
    // Charged before the resize, and on top of what the elements cost themselves. A member with 10
    // strings costs 1 for the list, 10 here and 10 in ReadValue, 21 in all; with 10 integers it
    // costs 11.
    if (!Charge(count)) return;
    out.clear();
    if constexpr (IsNetPrimitive<E>) {
        if (a.kind != Node::Kind::PrimitiveArray || a.primitive != PrimitiveOf<E>()) {
            FailElements(a, NetTypeOf<E>());
            return;
        }
        out.resize(count);
        const uint8_t* p = _graph.Bytes(a.first);
        if constexpr (std::is_same_v<E, bool>) {
            for (uint32_t i = 0; i < count; ++i) out[i] = p[i] != 0;
        } else if constexpr (std::is_same_v<E, DateTime>) {
            for (uint32_t i = 0; i < count && !_failed; ++i) {
                uint64_t bits;
                // The array lies at any offset in the input, so the eight bytes are copied out and
                // not read through an aligned pointer.
                std::memcpy(&bits, p + 8 * i, 8);
                ReadDateTime(bits, out[i]);
            }
        } else if (count > 0) {
            // The branch is skipped for an empty array, where data() may be null and must not
            // reach memcpy.
            std::memcpy(out.data(), p, count * sizeof(E));
        }
    } else {
        if (a.kind != Node::Kind::Array || !ElementMatches<E>(a.element)) {
            FailElements(a, NetTypeOf<E>());
            return;
        }
        // Covers lists of lists, where ReadValue comes back here for each inner one.
        Nesting nesting(*this);
        if (!nesting.Ok()) return;
        out.resize(count);
        for (uint32_t i = 0; i < count && !_failed; ++i) ReadValue(out[i], _graph.ValueAt(a.first + i));
    }
}

// A .NET list saves its whole backing array in _items and the used length in _size. With 4 slots
// and a size of 3 only the first 3 are read, and the spare one is ignored.
template <class E>
void NrbfReader::ReadList(std::vector<E>& out, uint32_t node) {
    const Node& n = _graph.NodeAt(node);
    if (!CheckClass(n, NetTypeOf<std::vector<E>>())) return;
    const ClassInfo& c = _graph.ClassOf(n);
    int items = _graph.FindMember(c, "_items", 0), size = _graph.FindMember(c, "_size", 1);
    if (items < 0 || size < 0) {
        Fail(fmt::format("{} lacks _items or _size", c.name));
        return;
    }
    if (!CheckMember(c, uint32_t(items), NetItemsTypeOf<E>()) ||
        !CheckMember(c, uint32_t(size), NetTypeOf<int32_t>()))
        return;
    // Going through uint32_t keeps the low 32 bits and restores the sign, so 0xFFFFFFFF becomes -1
    // and is refused below.
    const int32_t count = int32_t(uint32_t(_graph.ValueAt(n.first + uint32_t(size)).bits));
    const uint32_t store = NrbfGraph::Resolve(_graph.ValueAt(n.first + uint32_t(items)));
    // A missing store is accepted only with a size of 0, and then the list stays as empty as the
    // caller left it.
    if (count < 0 || (store == NrbfGraph::kNone && count > 0) ||
        (store != NrbfGraph::kNone && uint32_t(count) > _graph.NodeAt(store).count)) {
        Fail(fmt::format("a list of {} items does not fit its item store", count));
        return;
    }
    if (store != NrbfGraph::kNone) ReadElements(out, store, uint32_t(count));
}

template <class K>
const std::vector<std::string>& NrbfReader::AcceptedComparers() {
    // Built once per key type, as the names include the key's qualified name and are long to put
    // together.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const char* kind : {"GenericEqualityComparer", "ObjectEqualityComparer", "EnumEqualityComparer"})
            n.push_back(std::string("System.Collections.Generic.") + kind + "`1[[" +
                        NetTypeOf<K>().qualified + "]]");
        return n;
    }();
    return names;
}

// The stream holds a dictionary as an array of key and value pairs beside its HashSize and
// Comparer. The caller has already emptied out, and the pairs are added in file order.
template <class K, class V>
void NrbfReader::ReadDictionary(Dictionary<K, V>& out, uint32_t node) {
    const Node& n = _graph.NodeAt(node);
    if (!CheckClass(n, NetTypeOf<Dictionary<K, V>>())) return;
    const ClassInfo& c = _graph.ClassOf(n);
    int hash = _graph.FindMember(c, "HashSize", 2), pairs = _graph.FindMember(c, "KeyValuePairs", 3);
    if (hash < 0) {
        Fail(fmt::format("{} lacks HashSize", c.name));
        return;
    }
    if (!CheckMember(c, uint32_t(hash), NetTypeOf<int32_t>())) return;
    if (!CheckComparer(n, _graph.FindMember(c, "Comparer", 1), AcceptedComparers<K>())) return;
    const int32_t hashSize = int32_t(uint32_t(_graph.ValueAt(n.first + uint32_t(hash)).bits));
    if (hashSize < 0) {
        Fail(fmt::format("{} has a negative HashSize", c.name));
        return;
    }
    if (hashSize == 0) return;  // a .NET dictionary without buckets holds nothing
    const std::string& pairName = NetKeyValuePairName<K, V>();
    // Tested only after the HashSize of 0 has returned, since an empty dictionary may come without
    // this member.
    if (pairs < 0) {
        Fail(fmt::format("{} lacks KeyValuePairs", c.name));
        return;
    }
    const NrbfGraph::TypeRef& pt = _graph.MemberType(c, uint32_t(pairs));
    // Checks for the pair name followed by "[]" without building a string. The length test comes
    // first and keeps both substr calls in range.
    if (pt.binary != NrbfBinaryType::SystemClass || pt.className.size() != pairName.size() + 2 ||
        pt.className.substr(0, pairName.size()) != pairName || pt.className.substr(pairName.size()) != "[]") {
        Fail(fmt::format("the entries of {} are {}, not {}[]", c.name, Describe(pt), pairName));
        return;
    }
    const uint32_t array = NrbfGraph::Resolve(_graph.ValueAt(n.first + uint32_t(pairs)));
    if (array == NrbfGraph::kNone) {
        Fail(fmt::format("{} has buckets but no entries", c.name));
        return;
    }
    const Node& a = _graph.NodeAt(array);
    // The array declares its own element type, apart from the type of the member that refers to
    // it, so both are compared.
    if (a.kind != Node::Kind::Array || a.element.binary != NrbfBinaryType::SystemClass ||
        a.element.className != pairName) {
        Fail(fmt::format("the entries of {} are not {}", c.name, pairName));
        return;
    }
    if (!Charge(a.count)) return;
    Nesting nesting(*this);
    if (!nesting.Ok()) return;
    for (uint32_t i = 0; i < a.count && !_failed; ++i) {
        const uint32_t entry = NrbfGraph::Resolve(_graph.ValueAt(a.first + i));
        if (entry == NrbfGraph::kNone) {
            Fail(fmt::format("entry {} of {} is null", i, c.name));
            return;
        }
        // Static so that its address stays the same, which lets CheckClass recognise the pair
        // class from the second entry on.
        static const NetType pairType = detail::MakeSystemType(
            NrbfBinaryType::SystemClass, NrbfPrimitive::None, NetKeyValuePairName<K, V>());
        const Node& e = _graph.NodeAt(entry);
        if (!CheckClass(e, pairType)) return;
        const ClassInfo* ec = &_graph.ClassOf(e);
        int ki = _graph.FindMember(*ec, "key", 0), vi = _graph.FindMember(*ec, "value", 1);
        if (ki < 0 || vi < 0) {
            Fail(fmt::format("entry {} of {} lacks key or value", i, c.name));
            return;
        }
        if (!CheckMember(*ec, uint32_t(ki), NetTypeOf<K>()) ||
            !CheckMember(*ec, uint32_t(vi), NetTypeOf<V>()))
            return;
        const Value& kv = _graph.ValueAt(e.first + uint32_t(ki));
        // Has to come before ReadValue, which would turn a null string into an empty key.
        if (kv.kind == Value::Kind::Null) {
            Fail(fmt::format("entry {} of {} has a null key", i, c.name));
            return;
        }
        K key{};
        V value{};
        ReadValue(key, kv);
        ReadValue(value, _graph.ValueAt(e.first + uint32_t(vi)));
        // Without this a pair that was only partly read would be added. Moving the value
        // afterwards is fine even with records still queued, because Pending points at the shared
        // objects themselves and not into key or value.
        if (_failed) return;
        // Add refuses a key that is already there, and the read then fails instead of silently
        // dropping one of the two values.
        if (!out.Add(std::move(key), std::move(value))) {
            Fail(fmt::format("{} holds a key twice", c.name));
            return;
        }
    }
}

}  // namespace engine
