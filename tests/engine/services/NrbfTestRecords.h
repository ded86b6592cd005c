// A small set of saved records for the save-file format tests, the .NET peer
// test and the reader's fuzz target. It holds every kind of member the format
// carries: primitives of each width, dates of each kind, strings, enums of two
// widths, value records, shared records with a cycle, lists, arrays, nested
// lists, dictionaries keyed by strings, numbers, enums and value records, nulls
// and an object member. tests/engine/services/peer/NrbfPeer.cs defines the same
// classes in C#.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Dictionary.h"
#include "engine/core/NetArray.h"
#include "engine/services/Boxed.h"

namespace nrbftest {

enum class TestShipType : int32_t { Scout, Frigate, Cruiser, Carrier };
constexpr std::string_view NetTypeName(TestShipType) {
    return "TestShipType";
}

enum class TestRank : uint8_t { Low, Mid, High };
constexpr std::string_view NetTypeName(TestRank) {
    return "QXPackage.Vorlane.TestRank";
}

struct TestVector3 {
    static constexpr std::string_view ClassName = "QXPackage.TestVector3";
    float x = 0, y = 0, z = 0;
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
        v("z", z);
    }
    bool operator==(const TestVector3&) const = default;
};

struct TestPoint {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TestPoint";
    int32_t x = 0, y = 0;
    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
    }
    bool operator==(const TestPoint&) const = default;
};

}  // namespace nrbftest

template <>
struct std::hash<nrbftest::TestPoint> {
    size_t operator()(const nrbftest::TestPoint& p) const {
        return size_t(uint32_t(p.x) ^ (uint32_t(p.y) << 16));
    }
};

namespace nrbftest {

struct TestObservable {
    static constexpr std::string_view ClassName = "QXPackage.TestObservable";
    double _value = 0;
    template <class V>
    void Fields(V& v) {
        v("_value", _value);
    }
};

struct TestPart {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TestPart";
    std::string _partsId;
    int32_t _uId = 0;
    TestVector3 _pos, _rot, _scale{1, 1, 1};
    bool _mirrorX = false;
    template <class V>
    void Fields(V& v) {
        v("_partsId", _partsId);
        v("_uId", _uId);
        v("_pos", _pos);
        v("_rot", _rot);
        v("_scale", _scale);
        v("_mirrorX", _mirrorX);
    }
};

struct TestDesign {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TestDesign";
    TestShipType _type = TestShipType::Scout;
    int32_t _no = 0;
    std::string _shipID;
    int32_t _level = 0;
    std::vector<std::shared_ptr<TestPart>> _parts;
    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_no", _no);
        v("_shipID", _shipID);
        v("_level", _level);
        v("_parts", _parts);
    }
};

struct TestCell {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TestCell";
    int32_t _index = 0;
    TestPoint _grid;
    int32_t _teamID = -1;
    std::vector<int32_t> _foundTeams;
    template <class V>
    void Fields(V& v) {
        v("_index", _index);
        v("_grid", _grid);
        v("_teamID", _teamID);
        v("_foundTeams", _foundTeams);
    }
};

struct TestSide;

struct TestPlanet {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TestPlanet";
    TestPoint _grid;
    int32_t _saveID = 0;
    float _defBoost = 1;
    std::shared_ptr<TestSide> _owner;
    std::vector<TestPoint> _orbitalRegion;
    template <class V>
    void Fields(V& v) {
        v("_grid", _grid);
        v("_saveID", _saveID);
        v("_defBoost", _defBoost);
        v("_owner", _owner);
        v("_orbitalRegion", _orbitalRegion);
    }
};

struct TestSide {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TestSide";
    std::string _name;
    int64_t _score = 0;
    std::vector<std::shared_ptr<TestPlanet>> _planets;
    engine::Dictionary<TestShipType, int32_t> _equipUnit;
    template <class V>
    void Fields(V& v) {
        v("_name", _name);
        v("_score", _score);
        v("_planets", _planets);
        v("_equipUnit", _equipUnit);
    }
};

struct TestPrimitives {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TestPrimitives";
    bool _flag = false;
    uint8_t _byte = 0;
    int8_t _sbyte = 0;
    int16_t _short = 0;
    uint16_t _ushort = 0;
    int32_t _int = 0;
    uint32_t _uint = 0;
    int64_t _long = 0;
    uint64_t _ulong = 0;
    float _float = 0;
    double _double = 0;
    engine::DateTime _local, _utc, _unspecified;
    std::string _text, _longText;
    TestRank _rank = TestRank::Low;
    engine::NetArray<double> _ratios;
    engine::NetArray<engine::DateTime> _dates;
    template <class V>
    void Fields(V& v) {
        v("_flag", _flag);
        v("_byte", _byte);
        v("_sbyte", _sbyte);
        v("_short", _short);
        v("_ushort", _ushort);
        v("_int", _int);
        v("_uint", _uint);
        v("_long", _long);
        v("_ulong", _ulong);
        v("_float", _float);
        v("_double", _double);
        v("_local", _local);
        v("_utc", _utc);
        v("_unspecified", _unspecified);
        v("_text", _text);
        v("_longText", _longText);
        v("_rank", _rank);
        v("_ratios", _ratios);
        v("_dates", _dates);
    }
};

struct TestProgress {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TestProgress";
    std::shared_ptr<TestObservable> _coin, _coinAlias, _gem;
    engine::NetArray<bool> _attRewardFlag;
    engine::NetArray<std::string> _names;
    std::vector<std::string> _modulePurchased;
    std::vector<std::shared_ptr<TestDesign>> _debugList;
    engine::Dictionary<std::string, std::shared_ptr<TestDesign>> _spaceUnitAll;
    engine::Dictionary<TestShipType, std::string> _equipmentDict;
    engine::Dictionary<TestShipType, std::shared_ptr<TestDesign>> _equipmentStory;
    engine::Dictionary<TestPoint, std::shared_ptr<TestCell>> _pointInfo;
    engine::Dictionary<int32_t, std::shared_ptr<TestPlanet>> _planetDic;
    std::shared_ptr<TestSide> _player;
    engine::Dictionary<std::string, int32_t> _emptyDict;
    std::vector<int32_t> _emptyList;
    std::shared_ptr<TestDesign> _nothing;
    std::string _email;
    std::vector<TestVector3> _positions;
    std::vector<std::vector<int32_t>> _nested;
    engine::NetArray<std::shared_ptr<TestObservable>> _observables;
    engine::NetArray<engine::Boxed> _objects;
    std::shared_ptr<TestPrimitives> _sample;
    engine::Dictionary<int32_t, std::string> _missingDict;  // null on the .NET side
    engine::NetArray<int32_t> _missingArray;                // null on the .NET side
    template <class V>
    void Fields(V& v) {
        v("_coin", _coin);
        v("_coinAlias", _coinAlias);
        v("_gem", _gem);
        v("_attRewardFlag", _attRewardFlag);
        v("_names", _names);
        v("_modulePurchased", _modulePurchased);
        v("_debugList", _debugList);
        v("_spaceUnitAll", _spaceUnitAll);
        v("_equipmentDict", _equipmentDict);
        v("_equipmentStory", _equipmentStory);
        v("_pointInfo", _pointInfo);
        v("_planetDic", _planetDic);
        v("_player", _player);
        v("_emptyDict", _emptyDict);
        v("_emptyList", _emptyList);
        v("_nothing", _nothing);
        v("_email", _email);
        v("_positions", _positions);
        v("_nested", _nested);
        v("_observables", _observables);
        v("_objects", _objects);
        v("_sample", _sample);
        v("_missingDict", _missingDict);
        v("_missingArray", _missingArray);
    }
};

// One link of a chain of shared records, as long as a test wants.
struct TestLink {
    static constexpr std::string_view ClassName = "QXPackage.Vorlane.TestLink";
    int32_t _n = 0;
    std::shared_ptr<TestLink> _next;
    template <class V>
    void Fields(V& v) {
        v("_n", _n);
        v("_next", _next);
    }
};

// The save-file envelope, as the framework's FileData holds it.
struct TestEnvelope {
    static constexpr std::string_view ClassName = "QXPackage.FileData";
    std::string correctField;
    engine::DateTime readTime, writeTime;
    engine::Boxed fileBody;
    template <class V>
    void Fields(V& v) {
        v("correctField", correctField);
        v("readTime", readTime);
        v("writeTime", writeTime);
        v("fileBody", fileBody);
    }
};

// The graph that the peer program builds too (NrbfPeer.cs, BuildGraph).
std::shared_ptr<TestEnvelope> MakePeerGraph();

// A text of a graph that NrbfPeer.cs prints the same way: members in order,
// shared records numbered at first sight (@n) and referred to after (^n),
// floats as their bits, lists L[..], arrays A[..], dictionaries D{k:v,..}.
std::string Dump(const TestEnvelope& envelope);
std::string Dump(const TestProgress& progress);

// Empties the shared members of every record reachable from the envelope, so
// that the planet-side cycle is freed.
void Release(const std::shared_ptr<TestEnvelope>& envelope);

// Reads bytes from outside as an envelope and as a graph of any registered root,
// releasing whatever was read: the body of the reader's fuzz target and of the
// replay of the inputs it once crashed on. Returns how many of the reads succeeded.
int ReadUntrusted(std::span<const uint8_t> bytes);

}  // namespace nrbftest
