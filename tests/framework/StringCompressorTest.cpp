// The text compressor: Base64 of a 4-byte length and a GZip stream, the round
// trip, and refusal of damaged input, including a stated length far beyond what
// the data can hold.
#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

#include "engine/testing/Harness.h"
#include "framework/StringCompressor.h"

namespace {

using QXPackage::StringCompressor;

// Gathers six bits per character in v and gives out a byte as soon as eight are waiting, so QUJD
// becomes the three bytes of ABC. It stops at the first padding sign. The text must be valid
// Base64, as characters outside the alphabet are not detected.
std::vector<uint8_t> FromBase64(const std::string& text) {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<uint8_t> out;
    uint32_t v = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=') break;
        // Bits already given out are not cleared from v. They move out at the top of the unsigned
        // value, and the cast to uint8_t below drops those that are still there.
        v = v << 6 | uint32_t(alphabet.find(c));
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(uint8_t(v >> bits));
        }
    }
    return out;
}

// Turns three bytes into four characters. One byte left over gives two characters and two padding
// signs, two bytes give three characters and one sign: the bytes 1, 0 become AQA=.
std::string ToBase64(const std::vector<uint8_t>& data) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size() - 2 would wrap around to a huge unsigned number for
    // data shorter than two bytes.
    for (; i + 2 < data.size(); i += 3) {
        uint32_t v = uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8 | data[i + 2];
        for (int s = 18; s >= 0; s -= 6) out += alphabet[(v >> s) & 63];
    }
    if (data.size() - i == 1) {
        uint32_t v = uint32_t(data[i]) << 16;
        // v holds 24 bits, so the shift by 18 leaves just six and needs no mask, unlike the one by
        // 12.
        out += {alphabet[v >> 18], alphabet[(v >> 12) & 63], '=', '='};
    } else if (data.size() - i == 2) {
        uint32_t v = uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8;
        out += {alphabet[v >> 18], alphabet[(v >> 12) & 63], alphabet[(v >> 6) & 63], '='};
    }
    return out;
}

// The block of a compressed text with its length replaced.
std::string WithLength(const std::string& compressed, uint32_t length) {
    // The length is written lowest byte first: 200000 is 0x30D40 and becomes 40 0D 03 00. The GZip
    // stream behind it stays intact, so only the stated length is false. The block must hold at
    // least four bytes.
    auto block = FromBase64(compressed);
    for (int k = 0; k < 4; ++k) block[size_t(k)] = uint8_t(length >> (8 * k));
    return ToBase64(block);
}

TEST(StringCompressor, EmptyTextIsFourZeroBytesAndAnEmptyGZipStream) {
    engine::testing::Harness h;
    std::string packed = StringCompressor::CompressString("");
    auto block = FromBase64(packed);
    // A GZip stream has a header of at least 10 bytes and a trailer of 8, so even an empty one
    // follows the length with 18 bytes or more. The checks below look for its two identifying
    // bytes, 0x1f and 0x8b.
    ASSERT_GE(block.size(), 4u + 18u);
    EXPECT_EQ(std::vector<uint8_t>(block.begin(), block.begin() + 4), std::vector<uint8_t>(4, 0));
    EXPECT_EQ(block[4], 0x1f);
    EXPECT_EQ(block[5], 0x8b);
    auto back = StringCompressor::DecompressString(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, "");
}

TEST(StringCompressor, RoundTrips) {
    engine::testing::Harness h;
    std::string long_text;
    for (int i = 0; i < 5000; ++i) long_text += "line " + std::to_string(i) + "\n";
    for (std::string text : {std::string("hello"), std::string("우주 함대 ∑ 🚀, 第3名"), long_text}) {
        std::string packed = StringCompressor::CompressString(text);
        auto block = FromBase64(packed);
        // The stated length counts UTF-8 bytes rather than characters, which differ in the second
        // text. The cast before each shift keeps the sum unsigned; a plain byte would be promoted
        // to int, and shifting it by 24 could reach the sign bit.
        EXPECT_EQ(uint32_t(block[0]) | uint32_t(block[1]) << 8 | uint32_t(block[2]) << 16 |
                      uint32_t(block[3]) << 24,
                  uint32_t(text.size()));
        auto back = StringCompressor::DecompressString(packed);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, text);
    }
    EXPECT_FALSE(h.log.HasErrors());
}

TEST(StringCompressor, TheStatedLengthIsBoundedBeforeAnythingIsAllocated) {
    engine::testing::Harness h;
    std::string packed = StringCompressor::CompressString("short text");
    // Two of these lengths would be negative as signed 32-bit numbers. 200000 looks harmless, but
    // deflate expands by little more than a thousand to one, so a stream of a few dozen bytes
    // cannot hold that much.
    for (uint32_t length : {0x7fffffffu, 0x80000000u, 0xffffffffu, 200000u}) {
        // Cleared in each round, so the message found below must come from this very length.
        h.log.Clear();
        EXPECT_FALSE(StringCompressor::DecompressString(WithLength(packed, length))) << length;
        EXPECT_TRUE(h.log.Contains("stated length")) << length;
    }
}

TEST(StringCompressor, ALengthBeyondTheStreamPadsWithZeroCharacters) {
    engine::testing::Harness h;
    std::string packed = StringCompressor::CompressString("abc");
    auto back = StringCompressor::DecompressString(WithLength(packed, 6));
    ASSERT_TRUE(back);
    // The stated length decides the size of the result: 6 gives the three letters and three zeros,
    // 2 cuts the text to ab. The count is passed to std::string because without it the literal
    // would end at its first zero.
    EXPECT_EQ(*back, std::string("abc\0\0\0", 6));
    auto shorter = StringCompressor::DecompressString(WithLength(packed, 2));
    ASSERT_TRUE(shorter);
    EXPECT_EQ(*shorter, "ab");
}

TEST(StringCompressor, DamagedInputIsRefused) {
    engine::testing::Harness h;
    std::string packed = StringCompressor::CompressString("some text to damage");
    auto block = FromBase64(packed);
    std::vector<uint8_t> notGzip = block;
    // Byte 4 is the first one after the length, so this breaks the mark that a GZip stream begins
    // with.
    notGzip[4] = 0x00;
    // Twelve bytes are the length and 8 of the 10 header bytes, so the stream ends before its data
    // begins.
    std::vector<uint8_t> truncated(block.begin(), block.begin() + 12);
    std::vector<uint8_t> tooShort{1, 0};
    // QUJD= has five characters, which is not a multiple of four. The last entry decodes to four
    // zero bytes: a stated length of 0 with no stream behind it.
    for (std::string bad : {std::string("not base64 !"), std::string("QUJD="), ToBase64(notGzip),
                            ToBase64(truncated), ToBase64(tooShort), std::string("AAAAAA==")}) {
        h.log.Clear();
        EXPECT_FALSE(StringCompressor::DecompressString(bad)) << bad;
        EXPECT_TRUE(h.log.HasErrors()) << bad;
    }
}

}  // namespace
