/*
 * Checks Base64 encoding and decoding against known pairs and over all 256 byte values, then shows
 * which texts decoding refuses. White space is skipped, while a refused text returns false,
 * empties the output and leaves a log entry.
 */
#include "engine/services/Base64.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(Base64, EncodesAndDecodesTheRfcVectors) {
    const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (auto [plain, text] : vectors) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(engine::Base64::Encode(Bytes(plain)), text);
        std::vector<uint8_t> out;
        ASSERT_TRUE(engine::Base64::Decode(text, out));
        EXPECT_EQ(out, Bytes(plain));
    }
    // 256 bytes make 85 groups of three and one byte over, so this also goes through the "=="
    // ending.
    const std::vector<uint8_t> all = [] {
        std::vector<uint8_t> v;
        for (int i = 0; i < 256; ++i) v.push_back(uint8_t(i));
        return v;
    }();
    std::vector<uint8_t> out;
    ASSERT_TRUE(engine::Base64::Decode(engine::Base64::Encode(all), out));
    EXPECT_EQ(out, all);
}

TEST(Base64, SkipsWhiteSpaceAndRefusesTheRest) {
    std::vector<uint8_t> out;
    ASSERT_TRUE(engine::Base64::Decode(" Zm9v\r\nYmFy\t", out));
    EXPECT_EQ(out, Bytes("foobar"));
    // Covers groups that are not filled to four characters, a character outside the alphabet,
    // padding in the wrong place, data after the padding, and the URL variant's "-" and "_".
    const char* bad[] = {"Zm9", "Zg", "Zm9v!mFy", "Zg=a", "=Zm9", "Zm9vYg==Zm9v", "Zm9v-_8="};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        // The leftover byte makes the empty check below prove that Decode clears its output.
        out = {1};
        EXPECT_FALSE(engine::Base64::Decode(text, out));
        EXPECT_TRUE(out.empty());
        EXPECT_TRUE(log.Contains("Base64:"));
    }
}

}  // namespace
