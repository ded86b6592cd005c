/*
 * Runs the non-template half of the save writer: ids, the queue of pending objects, class headers
 * and the final stream. Begin writes the stream header and queues the root, then Finish drains the
 * queue; each body written there may queue more objects, so the loop runs until the graph is
 * exhausted. Ids, layouts and shared addresses live in the writer for one stream. The queue holds
 * raw pointers, so the graph must stay alive and unchanged until Finish returns.
 */
#include "engine/services/NrbfWriter.h"

#include <algorithm>
#include <bit>

#include "engine/core/Log.h"

namespace engine {

static_assert(std::endian::native == std::endian::little, "the save-file writer copies little-endian values");

namespace {

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;

bool IsNetPrime(int64_t n) {
    if (n < 2) return false;
    if (n % 2 == 0) return n == 2;
    for (int64_t d = 3; d * d <= n; d += 2)
        if (n % d == 0) return false;
    return true;
}

// The .NET hash helpers' prime for at least min buckets.
int64_t NetPrime(int64_t min) {
    static constexpr int32_t primes[] = {
        3,       7,       11,      17,      23,      29,     37,      47,      59,      71,      89,
        107,     131,     163,     197,     239,     293,    353,     431,     521,     631,     761,
        919,     1103,    1327,    1597,    1931,    2333,   2801,    3371,    4049,    4861,    5839,
        7013,    8419,    10103,   12143,   14591,   17519,  21023,   25229,   30293,   36353,   43627,
        52361,   62851,   75431,   90523,   108631,  130363, 156437,  187751,  225307,  270371,  324449,
        389357,  467237,  560689,  672827,  807403,  968897, 1162687, 1395263, 1674319, 2009191, 2411033,
        2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
    for (int32_t p : primes)
        if (p >= min) return p;
    // Past the table, odd candidates are tried in turn; min | 1 makes the start odd without going
    // below min.
    for (int64_t i = min | 1; i < INT32_MAX; i += 2)
        if (IsNetPrime(i) && (i - 1) % 101 != 0) return i;
    return min;
}

}  // namespace

// Four entries overflow 3 buckets, so the size becomes NetPrime(6) = 7; eight entries lead on to
// NetPrime(14) = 17. An empty dictionary reports 0.
int32_t NetDictionaryHashSize(size_t count) {
    if (count == 0) return 0;
    // A dictionary filled one entry at a time starts with 3 buckets and grows to
    // the prime above twice its size whenever it is full.
    int64_t size = 3;
    while (size < int64_t(count)) size = NetPrime(2 * size);
    return int32_t(size);
}

NrbfWriter::NrbfWriter(std::vector<uint8_t>& out) : _out(out) {
    _out.clear();
    // Opens up the capacity the caller's vector already has, so a reused buffer seldom needs Grow.
    _out.resize(std::max<size_t>(_out.capacity(), 64 * 1024));
}

NrbfWriter::~NrbfWriter() {
    // Only what was written stays, also when a write ends early.
    if (!_finished) _out.resize(_size);
}

// Doubling keeps regrowth rare; _size + n covers a single value larger than the doubled buffer.
void NrbfWriter::Grow(size_t n) {
    _out.resize(std::max(_out.size() * 2, _size + n));
}

bool NrbfWriter::WriteBoxed(const Boxed& root, std::vector<uint8_t>& out) {
    NrbfWriter w(out);
    if (!root) return w.FailEmpty();
    const RecordType* type = RecordRegistry::FindByKey(root.TypeKey());
    if (!type) {
        w.Fail("class " + std::string(root.ClassName()) + " is not registered");
        return w.Finish();
    }
    w.Begin(root.Get().get(), type->write);
    return w.Finish();
}

bool NrbfWriter::FailEmpty() {
    Fail("there is no object to write");
    return Finish();
}

// Keeps the first message only. Writing does not stop here: the current body runs to its end, and
// Finish then leaves its loop.
void NrbfWriter::Fail(std::string message) {
    if (_failed) return;
    _failed = true;
    _error = std::move(message);
}

void NrbfWriter::Begin(const void* root, BodyFn write) {
    Record(NrbfRecord::SerializedStreamHeader);
    Int32(kRootId);
    Int32(-1);  // header id
    Int32(1);   // major version
    Int32(0);   // minor version
    Record(NrbfRecord::BinaryLibrary);
    Int32(kLibraryId);
    String(NrbfLibraryName());
    _nextId = kLibraryId + 1;
    // Registered up front, so a member that points back to the root becomes a reference to id 1
    // instead of a second copy.
    _sharedIds.emplace(root, kRootId);
    Enqueue(kRootId, write, root);
}

bool NrbfWriter::Finish() {
    // Objects met by reference are written after their holder, in the order met.
    for (size_t i = 0; i < _pending.size() && !_failed; ++i) {
        // Copied, because the body may queue more objects and reallocate _pending.
        Pending p = _pending[i];
        p.write(*this, p.object, p.id);
    }
    _finished = true;
    if (_failed) {
        Log::Errorf("Save-file write failed: {}", _error);
        // A failed write hands back an empty vector, not a partial stream.
        _out.clear();
        return false;
    }
    Record(NrbfRecord::MessageEnd);
    _out.resize(_size);
    return true;
}

// Identity is the object's address: the first meeting assigns an id and queues the body, later
// ones return the same id. The entry exists before the body runs, which is what ends cycles.
int32_t NrbfWriter::SharedId(const void* object, BodyFn write) {
    auto [it, added] = _sharedIds.try_emplace(object, 0);
    if (added) {
        it->second = NextId();
        Enqueue(it->second, write, object);
    }
    return it->second;
}

// The byte length goes first, seven bits per byte with the low bits leading and the high bit
// meaning more follows: 300 is written as AC 02.
void NrbfWriter::String(std::string_view s) {
    uint32_t n = uint32_t(s.size());
    while (n >= 0x80) {
        Byte(uint8_t(n | 0x80));
        n >>= 7;
    }
    Byte(uint8_t(n));
    Raw(s.data(), s.size());
}

// Picks the shortest record for a run of nulls: one byte for a single null, two for up to 255,
// five beyond that. WriteElements passes runs of at least one.
void NrbfWriter::Nulls(size_t count) {
    if (count == 1) {
        Null();
    } else if (count < 256) {
        Record(NrbfRecord::ObjectNullMultiple256);
        Byte(uint8_t(count));
    } else {
        Record(NrbfRecord::ObjectNullMultiple);
        Int32(int32_t(count));
    }
}

void NrbfWriter::TypeInfo(const NetType& t) {
    Byte(uint8_t(t.binary));
}

void NrbfWriter::AdditionalInfo(const NetType& t) {
    switch (t.binary) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            Byte(uint8_t(t.primitive));
            break;
        case NrbfBinaryType::SystemClass:
            String(t.name);
            break;
        case NrbfBinaryType::Class:
            String(t.name);
            Int32(kLibraryId);
            break;
        default:
            break;
    }
}

// The first id under which a layout appears becomes its definition, and later records name that
// id: if the layout was defined by object 5, object 9 writes ClassWithId, 9, 5. After false the
// caller must write ClassHeader with the same id, or later records point at nothing.
bool NrbfWriter::Seen(const void* layout, int32_t id) {
    int32_t first;
    if (layout == _lastLayout) {
        first = _lastLayoutId;
    } else {
        auto [it, added] = _layoutIds.try_emplace(layout, id);
        _lastLayout = layout;
        _lastLayoutId = it->second;
        if (added) return false;
        first = it->second;
    }
    Record(NrbfRecord::ClassWithId);
    Int32(id);
    Int32(first);
    return true;
}

void NrbfWriter::ClassHeader(int32_t id, std::string_view name, bool system,
                             const std::vector<Member>& members) {
    Record(system ? NrbfRecord::SystemClassWithMembersAndTypes : NrbfRecord::ClassWithMembersAndTypes);
    Int32(id);
    String(name);
    Int32(int32_t(members.size()));
    // Names, types and additional infos are three separate runs in the format, so these loops
    // can't be merged.
    for (auto& m : members) String(m.name);
    for (auto& m : members) TypeInfo(*m.type);
    for (auto& m : members) AdditionalInfo(*m.type);
    if (!system) Int32(kLibraryId);
}

// The address of the name serves as the layout key, and its text as the class name. The comparer
// has no members, so nothing follows the header.
void NrbfWriter::WriteComparerBody(NrbfWriter& w, const void* name, int32_t id) {
    const auto& comparer = *static_cast<const std::string*>(name);
    if (!w.Seen(name, id)) w.ClassHeader(id, comparer, true, {});
}

}  // namespace engine
