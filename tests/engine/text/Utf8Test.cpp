// UTF-8 decoding: well-formed sequences of each length and at the edges of their
// ranges, and every kind of ill-formed input as U+FFFD, one for each longest
// start of a valid sequence, without swallowing the character after it; upper case of labels in the game's
// languages (Latin letters change, accents keep their letter, other scripts stay).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Utf8.h"

namespace {

std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) out.push_back(engine::Utf8::Next(s, i));
    return out;
}

TEST(Utf8, DecodesWellFormedAndReplacesIllFormedSequences) {
    constexpr char32_t R = 0xFFFD;
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<char32_t> points;
    };
    const std::vector<Case> cases = {
        {"ascii", "Az", {'A', 'z'}},
        {"two bytes", "\xC2\x80\xDF\xBF", {0x80, 0x7FF}},
        {"three bytes", "\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF", {0x800, 0xD7FF, 0xE000, 0xFFFF}},
        {"four bytes", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", {0x10000, 0x10FFFF}},
        {"hangul", "\xED\x95\x9C", {0xD55C}},
        {"overlong two bytes",
         "\xC0\xAF"
         "a",
         {R, R, 'a'}},
        {"overlong C1", "\xC1\xBF", {R, R}},
        {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
        {"overlong four bytes", "\xF0\x80\x80\xAF", {R, R, R, R}},
        {"high surrogate", "\xED\xA0\x80", {R, R, R}},
        {"low surrogate",
         "\xED\xBF\xBF"
         "b",
         {R, R, R, 'b'}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"F5 lead", "\xF5\x80\x80\x80", {R, R, R, R}},
        {"FF byte",
         "\xFF"
         "c",
         {R, 'c'}},
        {"lone continuation",
         "\x80"
         "d",
         {R, 'd'}},
        {"cut short at the end", "e\xE2\x82", {'e', R}},
        {"cut short before ascii",
         "\xE2\x82"
         "f",
         {R, 'f'}},
        {"four-byte start then ascii",
         "\xF0\x9F\x98"
         "g",
         {R, 'g'}},
        {"lead after lead", "\xC3\xC3\xA9", {R, 0xE9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Decode(c.bytes), c.points);
        EXPECT_EQ(engine::Utf8::Length(c.bytes), c.points.size());
    }
}

TEST(Utf8, AppendWritesCharactersAndReplacesWhatIsNotOne) {
    struct Case {
        char32_t point;
        std::string bytes;
    };
    const Case cases[] = {
        {'A', "A"},
        {0x7FF, "\xDF\xBF"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        std::string out;
        engine::Utf8::Append(out, c.point);
        EXPECT_EQ(out, c.bytes) << std::hex << uint32_t(c.point);
    }
}

TEST(Utf8, PrefixAndDropLastCutWholeCharacters) {
    const std::string text = "a\xED\x95\x9C\xF0\x9F\x98\x80";  // a, hangul, emoji
    EXPECT_EQ(engine::Utf8::Prefix(text, 2), "a\xED\x95\x9C");
    EXPECT_EQ(engine::Utf8::DropLast(text), "a\xED\x95\x9C");
    EXPECT_EQ(engine::Utf8::DropLast("a"), "");
}

TEST(Utf8Upper, LatinLettersOfTheGamesLanguagesChangeOthersStay) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"space fleet 2nd", "SPACE FLEET 2ND"},
        {"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        {"straße über", "STRAßE ÜBER"},
        {"niño ¿qué?", "NIÑO ¿QUÉ?"},
        {"우주 함대", "우주 함대"},
        {"宇宙艦隊 <sprite name=coin>", "宇宙艦隊 <SPRITE NAME=COIN>"},
        {"", ""},
    };
    for (auto& c : cases) EXPECT_EQ(engine::Utf8::ToUpper(c.in), c.out) << c.in;
}

}  // namespace
