// Writes a graph of saved records as an MS-NRBF stream, laid out as the .NET
// BinaryFormatter lays it out, so that a .NET reader rebuilds the same graph:
// each class's member names and types once (later objects of the class point back
// to them), records held by shared_ptr as references written after their holder
// (shared records and cycles keep their identity), value records and enums
// inline, lists and dictionaries with the members of the .NET collections.
//     std::vector<uint8_t> bytes;
//     if (!NrbfWriter::Write(envelope, bytes)) ...   // logged
// Member types and their .NET counterparts: engine/services/NetType.h.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/services/NetType.h"
#include "engine/services/RecordRegistry.h"

namespace engine {

class NrbfWriter {
public:
    // Serialises the graph under root into out. False, with a log line, when root
    // is null or a Boxed member holds a class that is not registered.
    template <class T>
    static bool Write(const std::shared_ptr<T>& root, std::vector<uint8_t>& out) {
        static_assert(SavedRecord<T>, "the root of a saved graph is a saved record");
        NrbfWriter w(out);
        if (!root) return w.FailEmpty();
        w.Begin(root.get(), &WriteRecordObject<T>);
        return w.Finish();
    }
    // The same with a root of any registered class.
    static bool WriteBoxed(const Boxed& root, std::vector<uint8_t>& out);

    // Writes one record object (class record and members). Registered per class.
    template <class T>
    static void WriteRecordObject(NrbfWriter& w, const void* record, int32_t id) {
        const T& r = *static_cast<const T*>(record);
        w.BeginRecord<T>(id, r);
        w.WriteFields(r);
    }

    // Writes one member value or array element.
    template <class M>
    void WriteValue(const M& m);

private:
    using BodyFn = void (*)(NrbfWriter&, const void*, int32_t);
    struct Pending {
        int32_t id;
        BodyFn write;
        const void* object;
    };
    struct Member {
        std::string_view name;
        const NetType* type;
    };
    struct MemberWriter {
        NrbfWriter& w;
        template <class F>
        void operator()(std::string_view, F& field) {
            w.WriteValue(field);
        }
    };
    struct MemberCollector {
        std::vector<Member>& members;
        template <class F>
        void operator()(std::string_view name, F&) {
            members.push_back({name, &NetTypeOf<F>()});
        }
    };
    template <class T>
    struct Tag {};

    explicit NrbfWriter(std::vector<uint8_t>& out);
    ~NrbfWriter();
    NrbfWriter(const NrbfWriter&) = delete;
    NrbfWriter& operator=(const NrbfWriter&) = delete;
    bool FailEmpty();
    void Fail(std::string message);
    void Begin(const void* root, BodyFn write);
    bool Finish();

    int32_t NextId() { return _nextId++; }
    void Enqueue(int32_t id, BodyFn write, const void* object) { _pending.push_back({id, write, object}); }
    // The id of a shared object, queued for writing when it is first met.
    int32_t SharedId(const void* object, BodyFn write);

    // The output vector is kept at its full length while writing; _size counts the
    // bytes written, so that a small value is one copy and no vector insert.
    void Byte(uint8_t b) {
        if (_size == _out.size()) Grow(1);
        _out[_size++] = b;
    }
    void Raw(const void* p, size_t n) {
        if (n == 0) return;  // an empty value may have no storage
        if (_out.size() - _size < n) Grow(n);
        std::memcpy(_out.data() + _size, p, n);
        _size += n;
    }
    void Grow(size_t n);
    void Int32(int32_t v) { Raw(&v, 4); }
    void String(std::string_view s);
    void Record(NrbfRecord r) { Byte(static_cast<uint8_t>(r)); }
    void Null() { Record(NrbfRecord::ObjectNull); }
    void Nulls(size_t count);
    void Reference(int32_t id) {
        Record(NrbfRecord::MemberReference);
        Int32(id);
    }
    void ObjectString(std::string_view s) {
        Record(NrbfRecord::BinaryObjectString);
        Int32(NextId());
        String(s);
    }
    void TypeInfo(const NetType& t);
    void AdditionalInfo(const NetType& t);

    // A class record starts with Seen: when the layout was written before, it writes
    // the short record pointing back to it and returns true; otherwise the caller
    // writes the full member list with ClassHeader. The member values follow.
    bool Seen(const void* layout, int32_t id);
    void ClassHeader(int32_t id, std::string_view name, bool system, const std::vector<Member>& members);

    template <class T>
    void BeginRecord(int32_t id, const T& r) {
        if (Seen(RecordTypeKey<T>(), id)) return;
        std::vector<Member> members;
        MemberCollector collect{members};
        const_cast<T&>(r).Fields(collect);
        ClassHeader(id, T::ClassName, false, members);
    }
    template <class T>
    void WriteFields(const T& r) {
        MemberWriter mw{*this};
        const_cast<T&>(r).Fields(mw);
    }

    template <class P>
    void WritePrimitive(const P& p);

    template <class E>
    static void WriteArrayBody(NrbfWriter& w, const void* p, int32_t id);
    template <class E>
    static void WriteListBody(NrbfWriter& w, const void* p, int32_t id);
    template <class K, class V>
    static void WriteDictionaryBody(NrbfWriter& w, const void* p, int32_t id);
    template <class K, class V>
    static void WritePairsBody(NrbfWriter& w, const void* p, int32_t id);
    static void WriteComparerBody(NrbfWriter& w, const void* name, int32_t id);
    template <class E>
    void WriteElements(const std::vector<E>& v);

    std::vector<uint8_t>& _out;
    size_t _size = 0;
    bool _finished = false;
    // The class layout met last and its id: records of one class often follow each other.
    const void* _lastLayout = nullptr;
    int32_t _lastLayoutId = 0;
    int32_t _nextId = 1;
    std::vector<Pending> _pending;
    std::unordered_map<const void*, int32_t> _sharedIds;
    std::unordered_map<const void*, int32_t> _layoutIds;
    std::unordered_map<const void*, int32_t> _comparerIds;
    bool _failed = false;
    std::string _error;
};

// The bucket count a .NET Dictionary of this many entries holds (its saved HashSize).
int32_t NetDictionaryHashSize(size_t count);

template <class P>
void NrbfWriter::WritePrimitive(const P& p) {
    if constexpr (std::is_same_v<P, bool>) {
        Byte(p ? 1 : 0);
    } else if constexpr (std::is_same_v<P, DateTime>) {
        uint64_t raw = (uint64_t(p.ticks) & 0x3FFFFFFFFFFFFFFFull) | (uint64_t(p.kind) << 62);
        Raw(&raw, 8);
    } else {
        Raw(&p, sizeof(P));
    }
}

template <class M>
void NrbfWriter::WriteValue(const M& m) {
    if constexpr (IsNetPrimitive<M>) {
        WritePrimitive(m);
    } else if constexpr (std::is_same_v<M, std::string>) {
        ObjectString(m);
    } else if constexpr (SavedEnum<M>) {
        using U = std::underlying_type_t<M>;
        int32_t id = -NextId();
        if (!Seen(RecordTypeKey<M>(), id)) {
            static const std::vector<Member> members{{"value__", &NetTypeOf<U>()}};
            ClassHeader(id, NetTypeOf<M>().name, false, members);
        }
        WritePrimitive(static_cast<U>(m));
    } else if constexpr (SavedRecord<M>) {
        int32_t id = -NextId();
        BeginRecord<M>(id, m);
        WriteFields(m);
    } else if constexpr (IsSharedRecord<M>::value) {
        if (!m) return Null();
        Reference(SharedId(m.get(), &WriteRecordObject<typename M::element_type>));
    } else if constexpr (IsList<M>::value) {
        int32_t id = NextId();
        Enqueue(id, &WriteListBody<typename M::value_type>,
                static_cast<const std::vector<typename M::value_type>*>(&m));
        Reference(id);
    } else if constexpr (IsNetArray<M>::value) {
        int32_t id = NextId();
        Enqueue(id, &WriteArrayBody<typename M::value_type>,
                static_cast<const std::vector<typename M::value_type>*>(&m));
        Reference(id);
    } else if constexpr (IsDictionary<M>::value) {
        int32_t id = NextId();
        Enqueue(id, &WriteDictionaryBody<typename M::key_type, typename M::mapped_type>, &m);
        Reference(id);
    } else if constexpr (std::is_same_v<M, Boxed>) {
        if (!m) return Null();
        const RecordType* type = RecordRegistry::FindByKey(m.TypeKey());
        if (!type) {
            Fail("class " + std::string(m.ClassName()) + " is not registered");
            return Null();
        }
        Reference(SharedId(m.Get().get(), type->write));
    } else {
        static_assert(detail::kUnsupportedMember<M>,
                      "this member type cannot be saved: see engine/services/NetType.h");
    }
}

template <class E>
void NrbfWriter::WriteElements(const std::vector<E>& v) {
    constexpr bool nullable = IsSharedRecord<E>::value || std::is_same_v<E, Boxed>;
    for (size_t i = 0; i < v.size();) {
        if constexpr (nullable) {
            if (!v[i]) {
                size_t run = 1;
                while (i + run < v.size() && !v[i + run]) ++run;
                Nulls(run);
                i += run;
                continue;
            }
        }
        WriteValue(v[i]);
        ++i;
    }
}

template <class E>
void NrbfWriter::WriteArrayBody(NrbfWriter& w, const void* p, int32_t id) {
    const auto& v = *static_cast<const std::vector<E>*>(p);
    if constexpr (IsNetPrimitive<E>) {
        w.Record(NrbfRecord::ArraySinglePrimitive);
        w.Int32(id);
        w.Int32(int32_t(v.size()));
        w.Byte(uint8_t(PrimitiveOf<E>()));
        if constexpr (std::is_same_v<E, bool> || std::is_same_v<E, DateTime>) {
            for (const E& e : v) w.WritePrimitive(e);
        } else {
            w.Raw(v.data(), v.size() * sizeof(E));
        }
    } else if constexpr (std::is_same_v<E, std::string>) {
        w.Record(NrbfRecord::ArraySingleString);
        w.Int32(id);
        w.Int32(int32_t(v.size()));
        for (const auto& s : v) w.ObjectString(s);
    } else if constexpr (std::is_same_v<E, Boxed>) {
        w.Record(NrbfRecord::ArraySingleObject);
        w.Int32(id);
        w.Int32(int32_t(v.size()));
        w.WriteElements(v);
    } else {
        w.Record(NrbfRecord::BinaryArray);
        w.Int32(id);
        w.Byte(0);  // single-dimension
        w.Int32(1);
        w.Int32(int32_t(v.size()));
        w.TypeInfo(NetTypeOf<E>());
        w.AdditionalInfo(NetTypeOf<E>());
        w.WriteElements(v);
    }
}

template <class E>
void NrbfWriter::WriteListBody(NrbfWriter& w, const void* p, int32_t id) {
    const auto& v = *static_cast<const std::vector<E>*>(p);
    if (!w.Seen(RecordTypeKey<Tag<std::vector<E>>>(), id)) {
        static const std::vector<Member> members{{"_items", &NetItemsTypeOf<E>()},
                                                 {"_size", &NetTypeOf<int32_t>()},
                                                 {"_version", &NetTypeOf<int32_t>()}};
        w.ClassHeader(id, NetTypeOf<std::vector<E>>().name, true, members);
    }
    int32_t items = w.NextId();
    w.Enqueue(items, &WriteArrayBody<E>, p);
    w.Reference(items);
    w.Int32(int32_t(v.size()));
    w.Int32(int32_t(v.size()));
}

template <class K, class V>
void NrbfWriter::WriteDictionaryBody(NrbfWriter& w, const void* p, int32_t id) {
    const auto& d = *static_cast<const Dictionary<K, V>*>(p);
    using D = Dictionary<K, V>;
    // An empty .NET dictionary saves no entry array, so its layout has one member less.
    const void* layout = d.empty() ? RecordTypeKey<Tag<Tag<D>>>() : RecordTypeKey<Tag<D>>();
    if (!w.Seen(layout, id)) {
        static const NetType comparer =
            detail::MakeSystemType(NrbfBinaryType::SystemClass, NrbfPrimitive::None, NetComparerName<K>());
        static const NetType pairs = detail::MakeSystemType(NrbfBinaryType::SystemClass, NrbfPrimitive::None,
                                                            NetKeyValuePairName<K, V>() + "[]");
        static const std::vector<Member> full{{"Version", &NetTypeOf<int32_t>()},
                                              {"Comparer", &comparer},
                                              {"HashSize", &NetTypeOf<int32_t>()},
                                              {"KeyValuePairs", &pairs}};
        static const std::vector<Member> empty(full.begin(), full.begin() + 3);
        w.ClassHeader(id, NetTypeOf<D>().name, true, d.empty() ? empty : full);
    }
    w.Int32(int32_t(d.size()));
    auto [it, added] = w._comparerIds.try_emplace(RecordTypeKey<Tag<K>>(), 0);
    if (added) {
        it->second = w.NextId();
        w.Enqueue(it->second, &WriteComparerBody, &NetComparerName<K>());
    }
    w.Reference(it->second);
    w.Int32(NetDictionaryHashSize(d.size()));
    if (!d.empty()) {
        int32_t pairsId = w.NextId();
        w.Enqueue(pairsId, &WritePairsBody<K, V>, p);
        w.Reference(pairsId);
    }
}

template <class K, class V>
void NrbfWriter::WritePairsBody(NrbfWriter& w, const void* p, int32_t id) {
    const auto& d = *static_cast<const Dictionary<K, V>*>(p);
    static const NetType pair =
        detail::MakeSystemType(NrbfBinaryType::SystemClass, NrbfPrimitive::None, NetKeyValuePairName<K, V>());
    static const std::vector<Member> members{{"key", &NetTypeOf<K>()}, {"value", &NetTypeOf<V>()}};
    w.Record(NrbfRecord::BinaryArray);
    w.Int32(id);
    w.Byte(0);
    w.Int32(1);
    w.Int32(int32_t(d.size()));
    w.TypeInfo(pair);
    w.AdditionalInfo(pair);
    for (const auto& [key, value] : d) {
        int32_t entryId = -w.NextId();
        if (!w.Seen(RecordTypeKey<Tag<std::pair<K, V>>>(), entryId))
            w.ClassHeader(entryId, pair.name, true, members);
        w.WriteValue(key);
        w.WriteValue(value);
    }
}

}  // namespace engine
