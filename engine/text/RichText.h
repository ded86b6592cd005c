// Reads the rich-text tags of labels into a flat list of units (characters,
// inline sprites, line breaks), each with its size, colour and weight:
//   <sprite name=x>, <sprite name="x">     a sprite of the label's sprite asset
//   <sprite="asset" name=x>                a sprite of the named sprite asset
//   <size=80%>, <size=20>, <size=1.5em>    relative or absolute size, </size>
//   <color=#RRGGBB[AA]>, <color=red>       colour by value or name, </color>
//   <b>, </b>                              bold
//   <br>, a newline, or a backslash followed by n   line break
// Closing tags pop the innermost open one. Anything else in angle brackets,
// and every tag when rich text is off, is shown as written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct RichUnit {
    enum Kind { Char, Sprite, LineBreak } kind = Char;
    char32_t ch = 0;
    float size = 0;  // absolute font size
    std::optional<Color> color;
    bool bold = false;
    std::string spriteAsset;  // empty: the label's own sprite asset
    std::string spriteName;
};

class RichText {
public:
    static std::vector<RichUnit> Parse(const std::string& text, float baseSize, bool richText = true);
    // The text without its tags (sprites drop out, line breaks become '\n').
    static std::string StripTags(const std::string& text);
    // A colour by name (black, blue, green, orange, purple, red, white, yellow) or #RGB, #RRGGBB, #RRGGBBAA.
    static bool ParseColor(const std::string& value, Color& out);
};

}  // namespace engine
