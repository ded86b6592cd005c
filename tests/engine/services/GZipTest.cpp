/*
 * Checks GZip reading against streams made by the command line tool, then round trips, prefix
 * reads and refusals. Decompress takes a whole stream and holds it to its checksum, its end and a
 * size limit. DecompressPrefix stops once it has the bytes asked for, so it can do without the
 * trailer.
 */
#include "engine/services/GZip.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/core/Log.h"

namespace {

std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

// printf 'Vorlane save text 저장' | gzip -n
const std::vector<uint8_t> kGzipCli = {0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x0b,
                                       0xcb, 0x2f, 0xca, 0x49, 0xcc, 0x4b, 0x55, 0x28, 0x4e, 0x2c, 0x4b,
                                       0x55, 0x28, 0x49, 0xad, 0x28, 0x51, 0x78, 0xb3, 0xa0, 0xe1, 0xcd,
                                       0xbc, 0xa5, 0x00, 0xfe, 0x89, 0x8c, 0xe6, 0x18, 0x00, 0x00, 0x00};
// printf 'one,' | gzip -n; printf 'two' | gzip -n  (two members)
const std::vector<uint8_t> kTwoMembers = {
    0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0xcb, 0xcf, 0x4b, 0xd5, 0x01, 0x00,
    0x62, 0x2d, 0x1a, 0x2a, 0x04, 0x00, 0x00, 0x00, 0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x03, 0x2b, 0x29, 0xcf, 0x07, 0x00, 0x66, 0x8a, 0xca, 0x11, 0x03, 0x00, 0x00, 0x00};

TEST(GZip, ReadsTheCommandLineToolsStreams) {
    std::vector<uint8_t> out;
    ASSERT_TRUE(engine::GZip::Decompress(kGzipCli, out));
    EXPECT_EQ(out, Bytes("Vorlane save text 저장"));
    // Two streams joined end to end decode to one text, "one," followed by "two". The same vector
    // is used again, so this also shows that the old content is replaced, not added to.
    ASSERT_TRUE(engine::GZip::Decompress(kTwoMembers, out));
    EXPECT_EQ(out, Bytes("one,two"));
}

TEST(GZip, RoundTripsTextAndBinary) {
    // The fixed seed gives the same noise on each run. Random bytes hardly shrink, so they try the
    // opposite case to the repeated text.
    std::mt19937 rng(7);
    std::vector<uint8_t> noise(200000);
    for (auto& b : noise) b = uint8_t(rng());
    std::string repeated;
    for (int i = 0; i < 5000; ++i) repeated += "cell 12,7 owned by team 0; ";
    for (const auto& data : {std::vector<uint8_t>{}, Bytes("a"), Bytes(repeated), noise}) {
        auto packed = engine::GZip::Compress(data);
        // A GZip header takes 10 bytes and the trailer 8, so even empty input packs to at least
        // 18.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(packed[0], 0x1f);
        EXPECT_EQ(packed[1], 0x8b);
        std::vector<uint8_t> out;
        ASSERT_TRUE(engine::GZip::Decompress(packed, out));
        EXPECT_EQ(out, data);
    }
    // The text has 5000 * 27 = 135000 bytes, so it must pack to less than 6750.
    EXPECT_LT(engine::GZip::Compress(Bytes(repeated)).size(), repeated.size() / 20);
}

TEST(GZip, PrefixStopsAtTheLengthAsked) {
    auto packed = engine::GZip::Compress(Bytes("0123456789"));
    std::vector<uint8_t> out;
    ASSERT_TRUE(engine::GZip::DecompressPrefix(packed, 4, out));
    EXPECT_EQ(out, Bytes("0123"));
    ASSERT_TRUE(engine::GZip::DecompressPrefix(packed, 50, out));  // the stream ends first
    EXPECT_EQ(out, Bytes("0123456789"));
    auto cut = packed;
    // The 8 bytes removed are the checksum and the length, which a full Decompress would need.
    cut.resize(cut.size() - 8);  // no trailer: still fine for a prefix
    ASSERT_TRUE(engine::GZip::DecompressPrefix(cut, 10, out));
    EXPECT_EQ(out, Bytes("0123456789"));
}

TEST(GZip, RefusesBadStreams) {
    auto packed = engine::GZip::Compress(Bytes(std::string(1000, 'x') + "end"));
    auto truncated = packed;
    truncated.resize(packed.size() / 2);
    auto badCrc = packed;
    // The trailer holds the checksum in its first four bytes and the length in its last four.
    // Sixth from the end is therefore a checksum byte, and the compressed data stays intact.
    badCrc[badCrc.size() - 6] ^= 0xFF;
    auto trailing = packed;
    trailing.push_back('!');
    auto badBlock = kGzipCli;
    // Byte 10 is the first one after the header. The low three bits of 0xFF mark a final block of
    // type 3.
    badBlock[10] = 0xFF;  // reserved block type
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
        size_t max;
        const char* log;
    };
    // The unpacked text has 1003 bytes. A limit of 10000 lets the damaged streams fail for their
    // own fault, while 100 makes the intact one fail by size.
    const Case cases[] = {
        {"empty", {}, 1000, "not a GZip stream"},
        {"not gzip", Bytes("plain text"), 1000, "not a GZip stream"},
        {"truncated", truncated, 10000, "truncated"},
        {"bad checksum", badCrc, 10000, "damaged"},
        {"bad block", badBlock, 10000, "damaged"},
        {"trailing bytes", trailing, 10000, "after the end"},
        {"too large", packed, 100, "more than 100 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // The leftover byte shows that a refusal clears the output.
        std::vector<uint8_t> out{1};
        EXPECT_FALSE(engine::GZip::Decompress(c.data, out, c.max));
        EXPECT_TRUE(out.empty());
        EXPECT_TRUE(log.Contains(c.log)) << (log.Lines().empty() ? "" : log.Lines().back().text);
    }
}

}  // namespace
