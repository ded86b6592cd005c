/*
 * Checks the DES-CBC cipher in both directions against OpenSSL's results, then with damaged data,
 * a weak key and malformed keys. A cipher is built from a key and a vector given as text, and
 * Valid tells whether they were accepted. Encrypt and Decrypt fill an output vector and report
 * failure through their return value. The tables hold plain text as it is and ciphertext as hex,
 * which Bytes and Hex turn into byte vectors for comparison.
 */
#include "engine/services/DesCipher.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

// Takes two digits at a time, so "cd0e" becomes 0xcd, 0x0e. An odd last digit is dropped, and stoi
// throws if a pair doesn't start with a number.
std::vector<uint8_t> Hex(std::string_view hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(uint8_t(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

struct Vector {
    const char* key;
    const char* iv;
    const char* plain;
    const char* cipher;  // openssl enc -des-cbc -K <key hex> -iv <iv hex> -provider legacy -provider default
};

// The padding adds 1 to 8 bytes, never none: empty text gives one block of 8 bytes, the 8 bytes of
// "ABCDEFGH" give 16, and the 43 of the long sentence give 48.
const Vector kOpenSslVectors[] = {
    {"abcdefgh", "12345678", "", "cd0e9146e7c5a2ad"},
    {"abcdefgh", "12345678", "hello world", "f004d29390cb044746905cde8ee41358"},
    {"abcdefgh", "12345678", "ABCDEFGH", "3a0ecd75ef6c8320de0125a235c75bff"},
    {"abcdefgh", "12345678", "The quick brown fox jumps over the lazy dog",
     "356483b2eec365ba9a25fc475104b2c8753fcb3bdaea731f6f15ee7d4c86c79c65762b724e5768b2a4b63894edb3e137"},
    {"Qz9&vL2@", "8r#Tm1X!", "", "f877c6b73656a516"},
    {"Qz9&vL2@", "8r#Tm1X!", "hello world", "af53e4ed069039070c3d9469e997cde8"},
    {"Qz9&vL2@", "8r#Tm1X!", "ABCDEFGH", "fc66ccfaafcfbbf64fc7325eec8b990c"},
    {"Qz9&vL2@", "8r#Tm1X!", "The quick brown fox jumps over the lazy dog",
     "7835bbc291f82b9eae26a21e1778437ada3d88866ab25335a46a139836bafc6d20c13d5adfcf83483ef46407ae4a5de2"},
};

TEST(DesCipher, MatchesOpenSslVectorsBothWays) {
    for (const auto& v : kOpenSslVectors) {
        SCOPED_TRACE(std::string(v.key) + " / \"" + v.plain + "\"");
        engine::DesCipher des(v.key, v.iv);
        ASSERT_TRUE(des.Valid());
        std::vector<uint8_t> cipher, plain;
        ASSERT_TRUE(des.Encrypt(Bytes(v.plain), cipher));
        EXPECT_EQ(cipher, Hex(v.cipher));
        ASSERT_TRUE(des.Decrypt(Hex(v.cipher), plain));
        EXPECT_EQ(plain, Bytes(v.plain));
        // The vector is not consumed: a second use of the same cipher gives the same bytes.
        ASSERT_TRUE(des.Encrypt(Bytes(v.plain), cipher));
        EXPECT_EQ(cipher, Hex(v.cipher));
    }
}

TEST(DesCipher, RefusesDamagedDataAndWrongKeys) {
    engine::DesCipher des("abcdefgh", "12345678");
    const auto good = Hex(
        "356483b2eec365ba9a25fc475104b2c8753fcb3bdaea731f6f15ee7d4c86c79c65762b724e5768b2a4b63894edb3e137");
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
        const char* log;
    };
    auto truncated = good;
    // Leaves 45 of the 48 bytes, which is no multiple of 8.
    truncated.resize(good.size() - 3);
    // The 40 bytes left end with the block for "he lazy ". Its last byte is a space, 0x20 or 32,
    // which can't be a padding length from 1 to 8, so the damage shows.
    auto lastBlockGone = good;
    lastBlockGone.resize(good.size() - 8);  // whole blocks, but the padding block is missing
    const Case cases[] = {
        {"empty", {}, "not a whole number of 8-byte blocks"},
        {"truncated", truncated, "not a whole number of 8-byte blocks"},
        {"last block missing", lastBlockGone, "padding is wrong"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        // Filled beforehand, so that the empty check shows a failed Decrypt leaves no bytes
        // behind.
        std::vector<uint8_t> out{1, 2, 3};
        EXPECT_FALSE(des.Decrypt(c.data, out));
        EXPECT_TRUE(out.empty());
        EXPECT_TRUE(log.Contains(c.log));
    }

    // 'h' is 0x68 and 'i' is 0x69, so the keys differ in the lowest bit of the last byte.
    engine::DesCipher wrong("abcdefgi", "12345678");  // differs only in a parity bit: DES ignores it
    std::vector<uint8_t> out;
    EXPECT_TRUE(wrong.Decrypt(good, out));
    // CBC carries no checksum, so a wrong key shows in the padding. Key and data are fixed here,
    // which gives the same outcome on each run.
    engine::DesCipher other("hgfedcba", "12345678");
    engine::LogCapture log;
    EXPECT_FALSE(other.Decrypt(good, out));
    EXPECT_TRUE(log.Contains("wrong key or damaged data"));
}

TEST(DesCipher, AWeakKeyStillEnciphersButIsReported) {
    // The capture has to exist before the cipher does, because the report is expected before
    // anything is enciphered.
    engine::LogCapture log;
    engine::DesCipher des("\x01\x01\x01\x01\x01\x01\x01\x01", "12345678");
    ASSERT_TRUE(des.Valid());
    EXPECT_TRUE(log.Contains("weak DES key"));
    std::vector<uint8_t> cipher;
    ASSERT_TRUE(des.Encrypt(Bytes("hello world"), cipher));
    EXPECT_EQ(cipher, Hex("64fd05cfdb3337704e3960b610758016"));  // OpenSSL, key 0101010101010101
}

TEST(DesCipher, RefusesKeysThatAreNotEightAsciiCharactersAndNeverLogsThem) {
    // Each row breaks one rule: key too short, key too long, vector too short, and a key that has
    // eight bytes but ends in a two-byte UTF-8 letter. The last is refused for its characters, not
    // its length.
    const std::pair<const char*, const char*> bad[] = {{"short", "12345678"},
                                                       {"abcdefghi", "12345678"},
                                                       {"abcdefgh", "1234567"},
                                                       {"abcdef\xc3\xa9", "12345678"}};
    for (auto [key, iv] : bad) {
        SCOPED_TRACE(key);
        engine::LogCapture log;
        engine::DesCipher des(key, iv);
        EXPECT_FALSE(des.Valid());
        std::vector<uint8_t> out;
        EXPECT_FALSE(des.Encrypt(Bytes("x"), out));
        // This is a good block from the table above, so the refusal comes from the key or vector
        // and not from the data.
        EXPECT_FALSE(des.Decrypt(Hex("cd0e9146e7c5a2ad"), out));
        EXPECT_TRUE(log.Contains("8 ASCII characters"));
        // Looks at the lines from the constructor and from both refused calls.
        for (auto& line : log.Lines()) {
            EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find(iv), std::string::npos) << line.text;
        }
    }
}

}  // namespace
