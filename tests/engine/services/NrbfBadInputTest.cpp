// Damaged, hostile and foreign save files: each must give a clean failure with a
// log line that says what was wrong, and nothing half-read.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "NrbfTestRecords.h"
#include "engine/core/Log.h"
#include "engine/services/DesCipher.h"
#include "engine/services/NrbfReader.h"
#include "engine/services/NrbfWriter.h"

namespace {

using namespace nrbftest;
using Bytes = std::vector<uint8_t>;

// Writes the sample graph and returns its bytes, the intact file that other inputs are damaged
// from. The graph goes through Release because a side and its planets hold shared pointers to each
// other and would otherwise stay allocated.
Bytes GoodFile() {
    auto graph = MakePeerGraph();
    Bytes bytes;
    EXPECT_TRUE(engine::NrbfWriter::Write(graph, bytes));
    Release(graph);
    return bytes;
}

// Replaces every occurrence of `from` by `to` (of the same length).
Bytes Patch(Bytes b, std::string_view from, std::string_view to) {
    // Strings carry a length prefix, so text of another length would break the stream at that
    // prefix and the case would fail for the wrong reason.
    EXPECT_EQ(from.size(), to.size());
    int found = 0;
    // std::copy returns the end of what it wrote, so the search goes on behind the replacement and
    // cannot match inside it.
    for (auto it = b.begin(); (it = std::search(it, b.end(), from.begin(), from.end())) != b.end(); ++found)
        it = std::copy(to.begin(), to.end(), it);
    EXPECT_GT(found, 0) << from;
    return b;
}

// A hand-made stream, record by record.
struct Stream {
    Bytes b;
    Stream& U8(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Stream& I32(int32_t v) {
        // Lowest byte first, shifted as an unsigned value so that negative ids come out right: -10
        // is written as F6 FF FF FF.
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
        return *this;
    }
    Stream& Str(std::string_view s) {
        // One length byte is enough up to 127; beyond that the format sets the top bit to announce
        // a further length byte.
        U8(uint8_t(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // Record type 0, the root id, a header id of -1 and version 1.0: 17 bytes that have to open
    // the stream.
    Stream& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    Stream& Library(int32_t id = 2) { return U8(12).I32(id).Str(engine::NrbfLibraryName()); }
    // A TestLink class record: _n (Int32), _next (TestLink).
    Stream& LinkClass(int32_t id) {
        // Record type 5 spells out a class: id, name, member count and names, then a type byte per
        // member (0 primitive, 4 class), then their details in the same order (8 for Int32, the
        // class name with library 2), and last the library of the class itself. The caller has to
        // append the values: an Int32 and a record for _next.
        return U8(5)
            .I32(id)
            .Str("QXPackage.Vorlane.TestLink")
            .I32(2)
            .Str("_n")
            .Str("_next")
            .U8(0)
            .U8(4)
            .U8(8)
            .Str("QXPackage.Vorlane.TestLink")
            .I32(2)
            .I32(2);
    }
    Stream& End() { return U8(11); }
};

// Builds a chain in which each link lies inside the _next of the one before. A depth of 3 gives
// the root and three nested links with ids -10, -11 and -12, the last one closed by a null record.
Bytes DeepNesting(int depth) {
    Stream s;
    s.Header().Library().LinkClass(1).I32(0);
    for (int i = 0; i < depth; ++i) s.U8(1).I32(-10 - i).I32(1).I32(i);  // each _next inline
    s.U8(10);
    return s.End().b;
}

// The bytes come from a function so that they are made inside the trace of the case, and a failing
// Patch is reported under its name. Empty braces for the limits mean the reader's defaults.
struct Case {
    const char* name;
    std::function<Bytes()> bytes;
    engine::NrbfLimits limits;
    const char* error;
};

template <class T>
void ExpectCleanFailure(const Case& c) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    engine::NrbfReader reader(c.limits);
    // The pointer starts out filled, so the null check below proves that a failed read clears it.
    auto root = std::make_shared<T>();
    EXPECT_FALSE(reader.Read(c.bytes(), root));
    EXPECT_FALSE(root);
    EXPECT_NE(reader.Error().find(c.error), std::string::npos) << reader.Error();
    EXPECT_TRUE(log.Contains("Save-file read failed: " + reader.Error()));
}

engine::NrbfLimits With(std::function<void(engine::NrbfLimits&)> f) {
    engine::NrbfLimits l;
    f(l);
    return l;
}

TEST(NrbfBadInput, RefusesMalformedAndForeignFiles) {
    const Bytes good = GoodFile();
    // An input is either the good file with bytes changed or dropped, bytes made by hand, or
    // well-formed data under a limit set too low for it. The null run, for example, puts 4 nulls
    // into an array of 3 elements.
    const Case cases[] = {
        {"empty", [] { return Bytes{}; }, {}, "the stream is empty"},
        {"not a stream",
         [] {
             return Bytes{'h', 'e', 'l', 'l', 'o'};
         },
         {},
         "does not start with a header"},
        {"version 2.0",
         [&] {
             auto b = good;
             // Byte 9 is the low byte of the major version: the record type takes one byte and the
             // two ids four each.
             b[9] = 2;
             return b;
         },
         {},
         "format version 2.0"},
        {"no end", [&] { return Bytes(good.begin(), good.end() - 1); }, {}, "ends too early"},
        {"unknown class",
         [&] { return Patch(good, "QXPackage.Vorlane.TestProgress", "QXPackage.Vorlane.TestProgrezz"); },
         {},
         "class QXPackage.Vorlane.TestProgrezz is unknown"},
        {"unknown library",
         [&] { return Patch(good, "Vorlane, Version=1.0.0.0", "Vorlanx, Version=1.0.0.0"); },
         {},
         "from library 'Vorlanx, Version=1.0.0.0"},
        {"member of another class",
         [&] { return Patch(good, "QXPackage.TestObservable", "QXPackage.TestObservablf"); },
         {},
         "member _coin of QXPackage.Vorlane.TestProgress is QXPackage.TestObservablf"},
        {"list of another element type",
         [&] { return Patch(good, "System.Int32, mscorlib", "System.Int64, mscorlib"); },
         {},
         "is System.Collections.Generic.Dictionary`2[[System.Int64"},
        {"duplicate key",
         [&] { return Patch(good, "ship_Cruiser_2", "ship_Frigate_1"); },
         {},
         "holds a key twice"},
        {"a primitive in an object member",
         [] {
             Stream s;
             s.Header()
                 .Library()
                 .U8(5)
                 .I32(1)
                 .Str("QXPackage.FileData")
                 .I32(4)
                 .Str("correctField")
                 .Str("readTime")
                 .Str("writeTime")
                 .Str("fileBody")
                 .U8(1)
                 .U8(0)
                 .U8(0)
                 .U8(2)
                 .U8(13)
                 .U8(13)
                 .I32(2);
             // The values follow in member order: a string record, two DateTimes of eight bytes
             // each, and for fileBody a record type 8 that holds a bare Int32 of 5. The format
             // allows that in an object member, but the reader has to refuse it.
             s.U8(6).I32(3).Str("").I32(0).I32(0).I32(0).I32(0).U8(8).U8(8).I32(5);
             return s.End().b;
         },
         {},
         "holds a primitive"},
        {"duplicate object id",
         [] { return Stream().Header(5).U8(6).I32(5).Str("a").U8(6).I32(5).Str("b").End().b; },
         {},
         "object 5 is defined twice"},
        {"reference to nothing",
         [] { return Stream().Header().Library().LinkClass(1).I32(0).U8(9).I32(77).End().b; },
         {},
         "refers to object 77"},
        {"missing root",
         [] { return Stream().Header(4).U8(6).I32(5).Str("a").End().b; },
         {},
         "root object 4 is missing"},
        {"record out of place",
         [] { return Stream().Header().U8(9).I32(1).End().b; },
         {},
         "record type 9 is not allowed"},
        {"multi-dimension array",
         [] { return Stream().Header().U8(7).I32(1).U8(2).I32(2).I32(1).I32(1).U8(0).U8(8).I32(0).End().b; },
         {},
         "only single-dimension arrays"},
        {"null run beyond its array",
         [] { return Stream().Header().U8(16).I32(1).I32(3).U8(13).U8(4).End().b; },
         {},
         "run of 4 nulls overruns"},
        {"nesting", [] { return DeepNesting(100); }, {}, "nested deeper than 64"},
        {"string limit", [&] { return good; }, With([](auto& l) { l.maxStringBytes = 100; }),
         "bytes is longer than the limit of 100"},
        {"array limit", [&] { return good; }, With([](auto& l) { l.maxArrayLength = 100; }),
         "elements is outside 0..100"},
        {"record limit", [&] { return good; }, With([](auto& l) { l.maxRecords = 50; }),
         "more than 50 records"},
        {"value limit", [&] { return good; }, With([](auto& l) { l.maxValues = 200; }), "more than 200"},
        {"member limit", [&] { return good; }, With([](auto& l) { l.maxMembers = 5; }),
         "members, outside 0..5"},
        {"id limit", [&] { return good; }, With([](auto& l) { l.maxObjectId = 20; }),
         "id 21 is out of range"},
        {"input limit", [&] { return good; }, With([](auto& l) { l.maxInputBytes = 1000; }),
         "larger than the limit of 1000"},
        {"built value limit", [&] { return good; }, With([](auto& l) { l.maxBuiltValues = 100; }),
         "builds more than 100 values"},
        {"built text limit", [&] { return good; }, With([](auto& l) { l.maxBuiltBytes = 50; }),
         "more than 50 bytes of text"},
        {"nesting limit", [] { return DeepNesting(3); }, With([](auto& l) { l.maxDepth = 2; }),
         "nested deeper than 2"},
    };
    for (const auto& c : cases) ExpectCleanFailure<TestEnvelope>(c);

    // A file read as the wrong record, and a record whose member changed type.
    ExpectCleanFailure<TestProgress>(
        {"wrong root",
         [&] { return good; },
         {},
         "is a QXPackage.FileData where QXPackage.Vorlane.TestProgress is expected"});
    ExpectCleanFailure<TestLink>({"chain nested", [] { return DeepNesting(30); },
                                  With([](auto& l) { l.maxDepth = 10; }), "nested deeper than 10"});
}

// Bears the class name of TestObservable but declares _value as an Int32 where the file holds a
// double. The read has to stop at the type and not convert the number.
struct ObservableAsInt {
    static constexpr std::string_view ClassName = "QXPackage.TestObservable";
    int32_t _value = 0;
    template <class V>
    void Fields(V& v) {
        v("_value", _value);
    }
};

TEST(NrbfBadInput, RefusesAMemberOfAnotherType) {
    Bytes bytes;
    ASSERT_TRUE(engine::NrbfWriter::Write(std::make_shared<TestObservable>(), bytes));
    ExpectCleanFailure<ObservableAsInt>(
        {"double read as int",
         [&] { return bytes; },
         {},
         "member _value of QXPackage.TestObservable is System.Double in the file, "
         "but System.Int32 is expected"});
}

TEST(NrbfBadInput, EveryTruncationFailsCleanly) {
    const Bytes good = GoodFile();
    engine::Log::SetEnabled(false);
    // Lengths below 2048 are tried one by one, later ones in steps of 7 (2048, 2055, 2062) to keep
    // the run short.
    for (size_t n = 0; n < good.size(); n += n < 2048 ? 1 : 7) {
        engine::NrbfReader reader;
        std::shared_ptr<TestEnvelope> root;
        EXPECT_FALSE(reader.Read(std::span(good.data(), n), root)) << n;
        EXPECT_FALSE(reader.Error().empty());
    }
    engine::Log::SetEnabled(true);
}

TEST(NrbfBadInput, RandomAndMutatedBytesNeverCrash) {
    const Bytes good = GoodFile();
    std::mt19937 rng(20240229);
    engine::Log::SetEnabled(false);
    for (int round = 0; round < 3000; ++round) {
        Bytes b;
        if (round % 3 == 0) {
            b.resize(rng() % 600);
            for (auto& x : b) x = uint8_t(rng());
            if (!b.empty() && round % 2) b[0] = 0;  // past the first check now and then
        } else {
            b = good;
            // Overwrites one to four bytes. Two may hit the same place or repeat the old value,
            // and a changed number can still parse, so some of these files read successfully.
            for (int flips = 1 + int(rng() % 4); flips > 0; --flips) b[rng() % b.size()] = uint8_t(rng());
        }
        // A result of 0 means that both reads failed, so the typed read has to fail again and give
        // a reason. For a file that still reads, getting through the read and the release is
        // enough.
        if (ReadUntrusted(b) == 0) {
            engine::NrbfReader reader;
            std::shared_ptr<TestEnvelope> root;
            EXPECT_FALSE(reader.Read(b, root));
            EXPECT_FALSE(reader.Error().empty());
        }
    }
    engine::Log::SetEnabled(true);
}

// The wrong key and the cut file have to fail in Decrypt; the wrong vector gets through it and has
// to be caught by the reader. The cut keeps about half the file in whole blocks of 8 bytes: 1000
// bytes would become 1000 / 16 * 8 = 496.
TEST(NrbfBadInput, EncipheredFileWithAWrongKeyOrCutShort) {
    const Bytes good = GoodFile();
    engine::DesCipher des("abcdefgh", "12345678");
    Bytes enciphered, plain;
    ASSERT_TRUE(des.Encrypt(good, enciphered));
    engine::LogCapture log;
    EXPECT_FALSE(engine::DesCipher("Qz9&vL2@", "12345678").Decrypt(enciphered, plain));
    EXPECT_TRUE(log.Contains("wrong key or damaged data"));
    // The right key on a file cut at a block boundary: the padding is gone.
    EXPECT_FALSE(des.Decrypt(std::span(enciphered.data(), enciphered.size() / 16 * 8), plain));
    // A wrong vector spoils only the first block, which holds the header.
    ASSERT_TRUE(engine::DesCipher("abcdefgh", "87654321").Decrypt(enciphered, plain));
    std::shared_ptr<TestEnvelope> root;
    // The vector is combined with the first block by XOR, so the header's leading 0 turns into '1'
    // ^ '8' = 9, which is not a header record.
    EXPECT_FALSE(engine::NrbfReader().Read(plain, root));
    EXPECT_TRUE(log.Contains("Save-file read failed"));
}

// .NET stores a local time from the hour repeated at the end of summer time with kind bits 3 and
// not 2. The test sets those bits by hand, starting from an unspecified time whose kind bits are 0
// and whose bytes therefore equal the plain ticks.
TEST(NrbfBadInput, ALocalTimeInARepeatedHourReadsAsLocal) {
    auto envelope = std::make_shared<TestEnvelope>();
    envelope->readTime = {637500000000000000LL, engine::DateTimeKind::Unspecified};
    Bytes bytes;
    ASSERT_TRUE(engine::NrbfWriter::Write(envelope, bytes));
    const uint64_t raw = 637500000000000000ULL;
    auto at = std::search(bytes.begin(), bytes.end(), reinterpret_cast<const uint8_t*>(&raw),
                          reinterpret_cast<const uint8_t*>(&raw) + 8);
    ASSERT_NE(at, bytes.end());
    // The value is stored lowest byte first, so byte 7 is the top one and its two highest bits are
    // the kind.
    at[7] |= 0xC0;  // kind bits 3
    std::shared_ptr<TestEnvelope> back;
    ASSERT_TRUE(engine::NrbfReader().Read(bytes, back));
    EXPECT_EQ(back->readTime.ticks, 637500000000000000LL);
    EXPECT_EQ(back->readTime.kind, engine::DateTimeKind::Local);
}

}  // namespace
