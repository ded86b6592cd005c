// Rich-text parsing and measurement of rendered bounds: size tags, inline
// sprites, line breaks, colours, wrapping, the visible-character limit and the
// Hangul fallback font. Measured without any window.
#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/Harness.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/SpriteAssetLibrary.h"
#include "engine/text/TextLayout.h"

namespace {

using engine::RichText;
using engine::RichUnit;
using engine::TextLayout;
using engine::TextStyle;

// The default of 40 keeps the expected sizes whole: 50% is 20 and 80% is 32.
TextStyle Style(float size = 40) {
    TextStyle s;
    s.fontSize = size;
    return s;
}

// Builds an atlas in memory whose sprites all share one opaque 8x8 texture, four bytes a pixel.
// The square shape matters: it makes a sprite's box as wide as it is high in the measurements
// below.
std::shared_ptr<engine::SpriteAtlas> Atlas(const std::string& name, std::vector<std::string> sprites) {
    auto tex = std::make_shared<engine::Texture>();
    tex->width = 8;
    tex->height = 8;
    tex->pixels.assign(8 * 8 * 4, 255);
    auto atlas = std::make_shared<engine::SpriteAtlas>();
    atlas->setName(name);
    for (auto& n : sprites) {
        auto s = std::make_shared<engine::Sprite>();
        s->setName(n);
        s->texture = tex;
        atlas->sprites.push_back(s);
    }
    return atlas;
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so a machine without the fonts reports the
        // reason here and not as wrong widths.
        ASSERT_GE(engine::FontLibrary::fontCount(), 2)
            << "fonts-dejavu-core and fonts-nanum must be installed";
    }
    // The library is shared by the whole process, so an atlas registered in one test would still
    // be found by the next.
    void TearDown() override { engine::SpriteAssetLibrary::Clear(); }
    engine::testing::Harness h;
};

TEST_F(TextLayoutTest, ParserReadsTagsAndKeepsUnknownOnesAsText) {
    // The second argument is the base size that percentages refer to: 50% of 40 gives 20, and the
    // closing tag brings back 40 for the c.
    auto u = RichText::Parse("<b>a</b><size=50%>b</size><color=#FF0000>c</color><color=red>d</color><x>", 40);
    ASSERT_EQ(u.size(), 7u);  // a b c d < x >
    EXPECT_TRUE(u[0].bold);
    EXPECT_FALSE(u[1].bold);
    EXPECT_FLOAT_EQ(u[1].size, 20);
    EXPECT_FLOAT_EQ(u[2].size, 40);
    ASSERT_TRUE(u[2].color.has_value());
    EXPECT_EQ(*u[2].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(*u[3].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(u[4].ch, U'<');
    // For plain text a sprite tag vanishes, while a br tag and a backslash followed by the letter
    // n, two characters in the source text, both become a real line break.
    EXPECT_EQ(RichText::StripTags("+<sprite name=star>12<br>x\\ny"), "+12\nx\ny");
}

TEST_F(TextLayoutTest, SpriteTagsNameTheAssetAndTheSprite) {
    // Quotes are optional around both names, and the asset stays empty when the tag gives only a
    // sprite.
    struct Case {
        const char* text;
        const char* asset;
        const char* name;
    } cases[] = {
        {"<sprite name=star>", "", "star"},
        {"<sprite name=\"gas\">", "", "gas"},
        {"<sprite=\"Icons\" name=hp>", "Icons", "hp"},
        {"<sprite=Icons name=atk>", "Icons", "atk"},
    };
    for (auto& c : cases) {
        auto u = RichText::Parse(c.text, 10);
        ASSERT_EQ(u.size(), 1u) << c.text;
        EXPECT_EQ(u[0].kind, RichUnit::Sprite) << c.text;
        EXPECT_EQ(u[0].spriteAsset, c.asset) << c.text;
        EXPECT_EQ(u[0].spriteName, c.name) << c.text;
    }
    // A sprite tag without a name is no tag.
    EXPECT_EQ(RichText::Parse("<sprite=\"Icons\">", 10).size(), 16u);
}

TEST_F(TextLayoutTest, SizeTagShrinksTheWidth) {
    float full = TextLayout::Measure("1234D", Style()).x;
    float tagged = TextLayout::Measure("1234<size=80%>D</size>", Style()).x;
    // The expected width is put together from two untagged measurements, the D at 80% of 40 = 32,
    // so the tag is checked against the plain path.
    float small = TextLayout::Measure("1234", Style()).x + TextLayout::Measure("D", Style(32)).x;
    EXPECT_LT(tagged, full);
    EXPECT_NEAR(tagged, small, 2.0f);
}

TEST_F(TextLayoutTest, SpriteCountsAsOneGlyphSizedBox) {
    auto atlas = Atlas("Icons", {"star"});
    TextStyle s = Style(40);
    // A tag that names no asset looks its sprite up in the style's atlas.
    s.spriteAsset = atlas;
    float plain = TextLayout::Measure("+12", s).x;
    float withSprite = TextLayout::Measure("+<sprite name=star>12", s).x;
    EXPECT_NEAR(withSprite - plain, 40.0f, 0.5f);  // a square sprite as wide as the font size
    auto layout = TextLayout::Layout("+<sprite name=star>12", s);
    ASSERT_EQ(layout.sprites.size(), 1u);
    EXPECT_EQ(layout.sprites[0].sprite, atlas->sprites[0]);
    // The sprite counts as one character beside +, 1 and 2.
    EXPECT_EQ(layout.characterCount, 4);
    // The named asset comes from the library; the box stays when the sprite is missing.
    engine::SpriteAssetLibrary::Register("Icons", atlas);
    // This style has no atlas of its own, so the sprite can only come from the registered one.
    auto named = TextLayout::Layout("<sprite=\"Icons\" name=star>", Style(40));
    ASSERT_EQ(named.sprites.size(), 1u);
    EXPECT_TRUE(named.sprites[0].sprite);
    // The atlas exists but the sprite does not: the text keeps its 40-unit gap, and the harness's
    // log records the missing name.
    auto missing = TextLayout::Layout("<sprite=\"Icons\" name=nothing>", Style(40));
    EXPECT_NEAR(missing.width, 40.0f, 0.5f);
    EXPECT_TRUE(h.log.Contains("has no sprite 'nothing'"));
}

TEST_F(TextLayoutTest, LineBreaksAddLines) {
    TextStyle s = Style(40);
    auto one = TextLayout::Layout("abc", s);
    struct Case {
        const char* text;
        int lines;
    } cases[] = {{"abc\ndef", 2}, {"abc\\ndef", 2}, {"abc<br>def", 2}, {"a\n\nb", 3}, {"abc\r\ndef", 2}};
    for (auto& c : cases) {
        auto r = TextLayout::Layout(c.text, s);
        EXPECT_EQ(r.lineCount, c.lines) << c.text;
        EXPECT_NEAR(r.height, one.height * float(c.lines), 0.5f) << c.text;
    }
    // The width is that of the widest line, not the sum of the lines.
    EXPECT_LT(TextLayout::Measure("abc\ndef", s).x, TextLayout::Measure("abcdef", s).x);
}

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheBox) {
    TextStyle s = Style(20);
    s.wordWrap = true;
    float word = TextLayout::Measure("alpha", s).x;
    // The box is derived from a measured word, not a fixed number of pixels, so the test does not
    // depend on the font's exact widths. At one and a half words wide it holds no two of these
    // words together.
    auto r = TextLayout::Layout("alpha beta gamma", s, word * 1.5f);
    EXPECT_EQ(r.lineCount, 3);
    EXPECT_LE(r.width, word * 1.5f);
    // One word longer than the box breaks inside itself.
    auto longWord = TextLayout::Layout("abcdefghijkl", s, word);
    EXPECT_GE(longWord.lineCount, 2);
}

TEST_F(TextLayoutTest, ColourTagsMakeTheirOwnRunsAndAlignmentPlacesLines) {
    TextStyle s = Style(20);
    s.color = {0, 1, 0, 1};
    // A change of colour splits the text into runs. The flag tells a colour set by a tag from one
    // taken from the style, and the second run starts where the first ends.
    auto r = TextLayout::Layout("ab<color=#0000FF>cd</color>", s);
    ASSERT_EQ(r.runs.size(), 2u);
    EXPECT_FALSE(r.runs[0].colorTagged);
    EXPECT_EQ(r.runs[0].color, s.color);
    EXPECT_TRUE(r.runs[1].colorTagged);
    EXPECT_EQ(r.runs[1].color, (engine::Color{0, 0, 1, 1}));
    EXPECT_NEAR(r.runs[1].x, r.runs[0].width, 0.01f);

    s.alignment = engine::TextAlign::BottomRight;
    // The last two arguments are the box's width and height. The line's right edge must meet 200,
    // and since a run's y grows downwards, a value above 50 means the lower half.
    auto placed = TextLayout::Layout("ab", s, 200, 100);
    ASSERT_EQ(placed.runs.size(), 1u);
    EXPECT_NEAR(placed.runs[0].x + placed.width, 200, 2.0f);
    EXPECT_GT(placed.runs[0].y, 50);
}

TEST_F(TextLayoutTest, VisibleCharacterLimitKeepsTheLayout) {
    TextStyle s = Style(20);
    auto full = TextLayout::Layout("abc<color=red>def</color>", s);
    // The limit counts across runs: three characters go to the first run, which leaves one, the d,
    // for the second.
    s.maxVisibleCharacters = 4;
    auto part = TextLayout::Layout("abc<color=red>def</color>", s);
    // Hidden characters still take their room, so text revealed letter by letter does not shift.
    EXPECT_EQ(part.width, full.width);
    ASSERT_EQ(part.runs.size(), 2u);
    EXPECT_EQ(part.runs[1].text, "d");
    EXPECT_EQ(part.runs[1].x, full.runs[1].x);
}

TEST_F(TextLayoutTest, SmallCapsDrawLowerCaseLettersAsSmallerCapitals) {
    TextStyle s = Style(40);
    s.smallCaps = true;
    auto r = TextLayout::Layout("Vorlane 7ął", s);
    // Runs split where the drawn size changes: V at 40, the six small capitals at 32, the space
    // and digit at 40, and the two accented letters at 32.
    ASSERT_EQ(r.runs.size(), 4u);
    EXPECT_EQ(r.runs[0].text, "V");
    EXPECT_EQ(r.runs[0].pixelSize, 40);
    EXPECT_EQ(r.runs[1].text, "ORLANE") << "lower-case letters become capitals";
    EXPECT_EQ(r.runs[1].pixelSize, 32) << "at four fifths of the size";
    EXPECT_EQ(r.runs[2].text, " 7") << "spaces and digits keep their size";
    EXPECT_EQ(r.runs[3].text, "ĄŁ") << "accented letters too";
    EXPECT_EQ(r.runs[3].pixelSize, 32);
    // Changing case must not change the count, or a limit on visible characters would cut at
    // another place.
    EXPECT_EQ(r.characterCount, TextLayout::Layout("Vorlane 7ął", Style(40)).characterCount);
    // Capitals keep the line's baseline: the smaller ones start lower.
    EXPECT_GT(r.runs[1].y, r.runs[0].y);
    EXPECT_LT(r.width, TextLayout::Layout("VORLANE 7ĄŁ", Style(40)).width);
}

TEST_F(TextLayoutTest, HangulComesFromTheFallbackFont) {
    int latin = engine::FontLibrary::FontFor(U'A');
    int hangul = engine::FontLibrary::FontFor(U'턴');
    EXPECT_NE(latin, hangul);
    auto r = TextLayout::Layout("12<size=80%> 턴</size>", Style(30));
    // The count is a lower bound because the space inside the size tag may form a run of its own;
    // only the last run is sure to hold the Hangul.
    ASSERT_GE(r.runs.size(), 2u);
    EXPECT_EQ(r.runs.back().font, hangul);
    // A real width shows that the fallback font has a glyph to draw, not just that another font
    // was chosen.
    EXPECT_GT(r.runs.back().width, 10);
}

}  // namespace
