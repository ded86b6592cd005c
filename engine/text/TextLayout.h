// Lays rich text out in lines: runs of glyphs of one face, size, weight and
// colour, and glyph-sized boxes for inline sprites (as tall as the font size,
// as wide as the sprite's shape). Wrapping breaks at spaces (inside a word only
// when the word alone is too wide). Positions are in the units of the font
// size, from the top left of the box, y growing downwards. The measured size
// is the rendered bounds: the widest line (without trailing spaces) and the
// lines' heights. Needs no window: the font system alone measures.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Text.h"

namespace engine {

struct TextStyle {
    float fontSize = 36;
    Color color = Color::White();
    TextAlign alignment = TextAlign::TopLeft;
    bool richText = true;
    bool wordWrap = false;
    float lineSpacing = 0;  // extra space between lines, in hundredths of the font size
    std::shared_ptr<SpriteAtlas> spriteAsset;
    int maxVisibleCharacters = -1;
    // Lower-case letters drawn as capitals at SmallCapsScale of their size.
    bool smallCaps = false;
};

constexpr float SmallCapsScale = 0.8f;

struct TextRun {
    std::string text;
    int font = 0;
    int pixelSize = 0;
    bool bold = false;
    Color color;
    bool colorTagged = false;
    float x = 0, y = 0, width = 0, height = 0;  // y: the top of the glyphs' face box
};

struct TextSpriteBox {
    std::shared_ptr<Sprite> sprite;  // null when the tag names no known sprite
    float x = 0, y = 0, width = 0, height = 0;
};

struct TextLayoutResult {
    std::vector<TextRun> runs;
    std::vector<TextSpriteBox> sprites;
    float width = 0, height = 0;
    int lineCount = 0;
    int characterCount = 0;  // characters and sprites, without tags and line breaks
};

class TextLayout {
public:
    // boxWidth wraps (when the style wraps) and aligns lines; boxHeight aligns vertically.
    static TextLayoutResult Layout(const std::string& text, const TextStyle& style, float boxWidth = 0,
                                   float boxHeight = 0);
    // The rendered bounds of the text, wrapped at wrapWidth when above 0.
    static glm::vec2 Measure(const std::string& text, const TextStyle& style, float wrapWidth = 0);
    static TextStyle StyleOf(const Text& label);
};

}  // namespace engine
