// Upper case of labels in the game's languages: Latin letters change, accents
// keep their letter, other scripts stay as they are.
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace {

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
