/*
 * Supplies the save-file tests with a sample graph, a text form to compare graphs by, and a way to
 * take a graph apart. Dumper and Releaser both walk a record through its Fields method, which
 * hands the members to a visitor, and Value then picks a branch by the member's type. Both
 * remember the addresses of shared records they have met, so that cycles end. The graph from
 * MakePeerGraph contains such a cycle, and its user has to pass it to Release to have it freed.
 * ReadUntrusted reads bytes by type and by class name, and releases what came out.
 */
#include "NrbfTestRecords.h"

#include <fmt/format.h>

#include <bit>
#include <climits>
#include <unordered_map>
#include <unordered_set>

#include "engine/services/NetType.h"
#include "engine/services/RegisterRecord.h"
#include "framework/FileData.h"

// The envelope is not registered: the framework registers the real FileData under
// that class name, and the tests read envelopes by their type.
ENGINE_REGISTER_RECORD(nrbftest::TestProgress);
// Registration lets a class name in a stream lead to its C++ type. A new record class that may sit
// in a Boxed needs a line here and another in WithBoxed.
ENGINE_REGISTER_RECORD(nrbftest::TestDesign);
ENGINE_REGISTER_RECORD(nrbftest::TestPart);
ENGINE_REGISTER_RECORD(nrbftest::TestObservable);
ENGINE_REGISTER_RECORD(nrbftest::TestCell);
ENGINE_REGISTER_RECORD(nrbftest::TestPlanet);
ENGINE_REGISTER_RECORD(nrbftest::TestSide);
ENGINE_REGISTER_RECORD(nrbftest::TestPrimitives);
ENGINE_REGISTER_RECORD(nrbftest::TestVector3);
ENGINE_REGISTER_RECORD(nrbftest::TestPoint);
ENGINE_REGISTER_RECORD(nrbftest::TestLink);

namespace nrbftest {
namespace {

using engine::Boxed;
using engine::DateTime;
using engine::DateTimeKind;

// Calls f with the record a Boxed holds, for each class of this set.
template <class F>
bool WithBoxed(const Boxed& b, F&& f) {
    if (auto p = b.As<TestEnvelope>()) return f(p), true;
    // The name of the envelope is the framework's too: a root read by name may be either.
    if (auto p = b.As<QXPackage::FileData>()) return f(p), true;
    if (auto p = b.As<TestProgress>()) return f(p), true;
    if (auto p = b.As<TestDesign>()) return f(p), true;
    if (auto p = b.As<TestPart>()) return f(p), true;
    if (auto p = b.As<TestObservable>()) return f(p), true;
    if (auto p = b.As<TestCell>()) return f(p), true;
    if (auto p = b.As<TestPlanet>()) return f(p), true;
    if (auto p = b.As<TestSide>()) return f(p), true;
    if (auto p = b.As<TestPrimitives>()) return f(p), true;
    if (auto p = b.As<TestVector3>()) return f(p), true;
    if (auto p = b.As<TestPoint>()) return f(p), true;
    if (auto p = b.As<TestLink>()) return f(p), true;
    // Covers an empty Boxed as well as a class not listed above; Dumper prints both as null.
    return false;
}

// Turns a record into text such as Name{a=i32:1;b=null}. A shared record is numbered when first
// met, as in @1, and appears as ^1 from then on, so the text shows sharing as well as values. The
// .NET peer prints the same format, so a change here has to be made there too.
class Dumper {
public:
    std::string out;

    template <class R>
    void Record(const R& r) {
        out += R::ClassName;
        out += '{';
        Members m{*this};
        // Fields takes a record that can be changed because other visitors, such as Releaser, do
        // change it; the visitor here just reads.
        const_cast<R&>(r).Fields(m);
        out += '}';
    }

    template <class M>
    void Value(const M& m) {
        // Tested ahead of the integers, because bool is an integral type too and would get a width
        // prefix there.
        if constexpr (std::is_same_v<M, bool>) {
            out += m ? "true" : "false";
        } else if constexpr (std::is_same_v<M, float>) {
            // Prints the bits, not a decimal, so that both languages agree exactly: 1.5f gives
            // f:3fc00000.
            out += fmt::format("f:{:08x}", std::bit_cast<uint32_t>(m));
        } else if constexpr (std::is_same_v<M, double>) {
            out += fmt::format("d:{:016x}", std::bit_cast<uint64_t>(m));
        } else if constexpr (std::is_same_v<M, DateTime>) {
            out += fmt::format("dt:{}/{}", m.ticks, int(m.kind));
        } else if constexpr (std::is_integral_v<M>) {
            out += fmt::format("{}{}:{}", std::is_signed_v<M> ? 'i' : 'u', sizeof(M) * 8, m);
        } else if constexpr (std::is_same_v<M, std::string>) {
            out += '"' + m + '"';
        } else if constexpr (std::is_enum_v<M>) {
            out += fmt::format("{}({})", NetTypeName(m), int64_t(m));
        } else if constexpr (engine::SavedRecord<M>) {
            Record(m);
        } else if constexpr (engine::IsSharedRecord<M>::value) {
            Shared(m.get());
        } else if constexpr (engine::IsList<M>::value) {
            Elements("L[", m, "]");
        } else if constexpr (engine::IsNetArray<M>::value) {
            Elements("A[", m, "]");
        } else if constexpr (engine::IsDictionary<M>::value) {
            out += "D{";
            bool first = true;
            for (auto& [k, v] : m) {
                if (!first) out += ',';
                first = false;
                Value(k);
                out += ':';
                Value(v);
            }
            out += '}';
        } else if constexpr (std::is_same_v<M, Boxed>) {
            if (!WithBoxed(m, [&](auto p) { Shared(p.get()); })) out += "null";
        }
    }

private:
    struct Members {
        Dumper& d;
        bool first = true;
        template <class F>
        void operator()(std::string_view name, F& f) {
            if (!first) d.out += ';';
            first = false;
            d.out += name;
            d.out += '=';
            d.Value(f);
        }
    };

    template <class R>
    void Shared(const R* p) {
        if (!p) {
            out += "null";
            return;
        }
        // The number is the table's size before the insertion plus one, so the first record gets
        // 1. It is entered before Record descends, which ends cycles: a planet's _owner prints as
        // a ^ reference to the side still being printed.
        auto [it, added] = _ids.try_emplace(p, int(_ids.size()) + 1);
        if (!added) {
            out += fmt::format("^{}", it->second);
            return;
        }
        out += fmt::format("@{} ", it->second);
        Record(*p);
    }

    template <class C>
    void Elements(const char* open, const C& c, const char* close) {
        out += open;
        bool first = true;
        for (const auto& e : c) {
            if (!first) out += ',';
            first = false;
            // A std::vector<bool> yields proxy objects, not bools; the cast brings them to the
            // bool branch of Value.
            if constexpr (std::is_same_v<typename C::value_type, bool>) {
                Value(bool(e));
            } else {
                Value(e);
            }
        }
        out += close;
    }

    std::unordered_map<const void*, int> _ids;
};

// Shared pointers that form a cycle keep each other alive. This walk empties the references it
// comes across, after which the records are freed as their last owner lets go.
class Releaser {
public:
    template <class R>
    void Record(R& r) {
        Members m{*this};
        r.Fields(m);
    }

    template <class M>
    void Value(M& m) {
        if constexpr (engine::SavedRecord<M>) {
            Record(m);
        } else if constexpr (engine::IsSharedRecord<M>::value) {
            // The member is emptied before the walk goes deeper, while keep holds the record alive
            // until its own members are done. A record met again is just let go.
            auto keep = m;
            m.reset();
            if (keep && _seen.insert(keep.get()).second) Record(*keep);
        } else if constexpr (std::is_same_v<M, Boxed>) {
            Boxed keep = m;
            m.Reset();
            WithBoxed(keep, [&](auto p) {
                if (_seen.insert(p.get()).second) Record(*p);
            });
        } else if constexpr (engine::IsList<M>::value || engine::IsNetArray<M>::value) {
            if constexpr (!engine::IsNetPrimitive<typename M::value_type>) {
                // Moved out first, so a cycle that leads back to this record finds an empty list
                // and not one being iterated.
                auto keep = std::move(m);
                m.clear();
                for (auto& e : keep) Value(e);
            }
        } else if constexpr (engine::IsDictionary<M>::value) {
            auto keep = std::move(m);
            m.clear();
            // Keys are left alone: those in the sample graph are numbers, strings, enums and grid
            // points, which hold no shared record.
            for (auto& [k, v] : keep) Value(v);
        }
    }

private:
    struct Members {
        Releaser& r;
        template <class F>
        void operator()(std::string_view, F& f) {
            r.Value(f);
        }
    };
    std::unordered_set<const void*> _seen;
};

}  // namespace

std::string Dump(const TestEnvelope& envelope) {
    Dumper d;
    d.Record(envelope);
    return d.out;
}

std::string Dump(const TestProgress& progress) {
    Dumper d;
    d.Record(progress);
    return d.out;
}

// The envelope object itself stays with the caller, but its references are gone, as they are for
// anyone else who holds records of the graph. A null pointer is accepted.
void Release(const std::shared_ptr<TestEnvelope>& envelope) {
    if (!envelope) return;
    Releaser r;
    r.Record(*envelope);
}

// Returns how many of the two reads succeeded, from 0 to 2. The same reader serves both, so the
// second starts from whatever state the first left.
int ReadUntrusted(std::span<const uint8_t> bytes) {
    int read = 0;
    engine::NrbfReader reader;
    std::shared_ptr<TestEnvelope> envelope;
    if (reader.Read(bytes, envelope)) {
        ++read;
        Release(envelope);
    }
    Boxed root;
    if (reader.ReadBoxed(bytes, root)) {
        ++read;
        // Release takes an envelope, so the root is wrapped in one; dropping the local root leaves
        // the holder's reference as the one to clear.
        auto holder = std::make_shared<TestEnvelope>();
        holder->fileBody = root;
        root.Reset();
        Release(holder);
    }
    return read;
}

// The peer builds the same graph in C# and the tests compare the dumps, so a value changed here
// has to change there too.
std::shared_ptr<TestEnvelope> MakePeerGraph() {
    auto p = std::make_shared<TestProgress>();
    auto coin = std::make_shared<TestObservable>();
    coin->_value = 1234.5;
    auto gem = std::make_shared<TestObservable>();
    gem->_value = -0.25;
    p->_coin = coin;
    p->_coinAlias = coin;
    p->_gem = gem;
    p->_attRewardFlag = {true,  false, false, true,  false, false, false,
                         false, false, false, false, false, false, true};
    p->_names = {"alpha", "베타", ""};
    p->_modulePurchased = {"module_armor_1", "module_engine_2"};

    auto d1 = std::make_shared<TestDesign>();
    d1->_type = TestShipType::Frigate;
    d1->_no = 1;
    d1->_shipID = "ship_Frigate_1";
    d1->_level = 3;
    auto part1 = std::make_shared<TestPart>();
    part1->_partsId = "wing_a";
    part1->_uId = 0;
    part1->_pos = {1.5f, -2.0f, 0.25f};
    part1->_rot = {0.0f, 90.0f, 0.0f};
    part1->_mirrorX = true;
    auto part2 = std::make_shared<TestPart>();
    part2->_partsId = "gun_b";
    part2->_uId = 1;
    part2->_pos = {0.0f, 0.0f, 3.0f};
    part2->_scale = {0.5f, 0.5f, 2.0f};
    d1->_parts = {part1, part2};
    auto d2 = std::make_shared<TestDesign>();
    d2->_type = TestShipType::Cruiser;
    d2->_no = 2;
    d2->_shipID = "ship_Cruiser_2";
    p->_debugList.push_back(d1);
    // The format has a null-run record with a one-byte count and one with a four-byte count; 300
    // exceeds the former, the run of 2 below fits it.
    p->_debugList.resize(301);  // a run of 300 nulls
    p->_debugList.push_back(d2);
    p->_debugList.resize(304);  // a run of 2
    p->_debugList.push_back(d1);
    p->_spaceUnitAll["ship_Frigate_1"] = d1;
    p->_spaceUnitAll["ship_Cruiser_2"] = d2;
    p->_equipmentDict[TestShipType::Frigate] = "ship_Frigate_1";
    p->_equipmentDict[TestShipType::Cruiser] = "ship_Cruiser_2";
    p->_equipmentStory[TestShipType::Cruiser] = d2;
    p->_equipmentStory[TestShipType::Frigate] = d1;

    for (int i = 0; i < 5; ++i) {
        auto cell = std::make_shared<TestCell>();
        cell->_index = i;
        // Fills rows of three: index 4 lands on {1, 1}. The point is the dictionary key as well as
        // a member.
        cell->_grid = {i % 3, i / 3};
        cell->_teamID = i == 0 ? 0 : -1;
        if (i % 2 == 0) cell->_foundTeams = {0, 1};
        p->_pointInfo[cell->_grid] = cell;
    }

    auto side = std::make_shared<TestSide>();
    side->_name = "Player";
    side->_score = 9'000'000'000LL;
    side->_equipUnit[TestShipType::Scout] = 1;
    side->_equipUnit[TestShipType::Carrier] = 2;
    auto planet1 = std::make_shared<TestPlanet>();
    planet1->_grid = {0, 0};
    planet1->_saveID = 1;
    planet1->_defBoost = 1.25f;
    planet1->_owner = side;
    planet1->_orbitalRegion = {{0, 0}, {1, 0}};
    auto planet2 = std::make_shared<TestPlanet>();
    planet2->_grid = {2, 1};
    planet2->_saveID = 2;
    planet2->_owner = side;
    // Closes the cycle: the side holds its planets, and each planet's _owner holds the side.
    side->_planets = {planet1, planet2};
    p->_planetDic[1] = planet1;
    p->_planetDic[2] = planet2;
    p->_player = side;

    p->_positions = {{1.0f, 2.0f, 3.0f}, {-0.5f, 0.0f, 0.001f}};
    p->_nested = {{1, 2}, {}, {3}};
    p->_observables = {coin, nullptr, gem};
    p->_objects = {Boxed(d1), Boxed(), Boxed(gem)};

    auto s = std::make_shared<TestPrimitives>();
    s->_flag = true;
    s->_byte = 255;
    s->_sbyte = -128;
    s->_short = -32768;
    s->_ushort = 65535;
    s->_int = INT32_MIN;
    s->_uint = UINT32_MAX;
    s->_long = INT64_MIN;
    s->_ulong = UINT64_MAX;
    s->_float = 0.1f;
    s->_double = -1e-300;
    s->_local = DateTime::FromCivil(2024, 2, 29, 23, 59, 58, DateTimeKind::Local);
    // A tick is 100 nanoseconds, so this adds 0.1234567 seconds and shows whether the full
    // precision survives.
    s->_local.ticks += 1234567;
    s->_utc = DateTime{0, DateTimeKind::Utc};
    // The largest tick count a .NET DateTime can hold, the last tick of the year 9999.
    s->_unspecified = DateTime{3155378975999999999LL, DateTimeKind::Unspecified};
    s->_text = "Vorlane 저장하기 ✓";
    for (int i = 0; i < 300; ++i) s->_longText += char('a' + i % 26);
    s->_rank = TestRank::High;
    s->_ratios = {0.5, -2.25, 1e300};
    s->_dates = {s->_local, s->_utc};
    p->_sample = s;

    auto envelope = std::make_shared<TestEnvelope>();
    envelope->correctField = "cc";
    envelope->readTime = DateTime::FromCivil(2025, 6, 1, 12, 0, 0, DateTimeKind::Local);
    envelope->writeTime = DateTime::FromCivil(2025, 6, 1, 12, 30, 0, DateTimeKind::Utc);
    envelope->fileBody = Boxed(p);
    return envelope;
}

}  // namespace nrbftest
