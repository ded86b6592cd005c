/*
 * Turns a label's text into positioned runs of glyphs and sprite boxes. Layout parses the text
 * into units, gives each a face and an advance while breaking lines, then measures every line, and
 * last walks the lines again to place them by alignment. Lines are measured over all their units
 * before the visible limit is applied, so text revealed bit by bit does not shift. Measure uses
 * the same path and keeps only the size.
 */
#include "engine/text/TextLayout.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/SpriteAssetLibrary.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// A unit placed on a line, with what it needs for drawing.
struct Placed {
    // Points into the unit list of the running Layout call, which must not grow or shrink while
    // lines exist.
    const RichUnit* unit = nullptr;
    int font = 0;
    int px = 0;
    float advance = 0;
    std::shared_ptr<Sprite> sprite;
    int index = 0;  // visible-character index
};

// Faces open at whole pixels: 28.8 becomes 29, and sizes near zero become 1.
int PixelSize(float size) {
    return std::max(1, int(std::lround(size)));
}

bool IsSpace(const Placed& p) {
    return p.unit->kind == RichUnit::Char && (p.unit->ch == ' ' || p.unit->ch == '\t');
}

// The tag's own asset comes first, then the label's, then the default of the settings. A null
// result still takes up room in the line.
std::shared_ptr<Sprite> FindSprite(const RichUnit& u, const TextStyle& style) {
    std::shared_ptr<SpriteAtlas> atlas =
        u.spriteAsset.empty() ? (style.spriteAsset ? style.spriteAsset : SpriteAssetLibrary::Default())
                              : SpriteAssetLibrary::Find(u.spriteAsset);
    auto s = atlas ? atlas->GetSprite(u.spriteName) : nullptr;
    if (!s && atlas) Log::Warningf("sprite asset '{}' has no sprite '{}'", atlas->name(), u.spriteName);
    return s;
}

// Scales the sprite to the font size and keeps its shape: a 64 by 32 sprite at 20 pixels is 40
// wide. An unknown or zero-height sprite takes a square.
float SpriteWidth(const Placed& p) {
    float h = float(p.px);
    if (!p.sprite) return h;
    glm::vec4 r = p.sprite->PixelRect();
    return r.w > 0 ? h * r.z / r.w : h;
}

// Latin lower-case letters with a capital of their own (ASCII, Latin-1 and
// Latin Extended-A, whose pairs sit side by side, the capital first).
bool PairedLower(char32_t c) {
    // In these ranges the capitals are even and the small letters odd, as 0x100 and 0x101; in the
    // ranges below it is the reverse, as 0x139 and 0x13A. The gaps leave out letters whose
    // neighbour is not their counterpart.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c % 2 == 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 0;
    return false;
}

bool IsLowerLetter(char32_t c) {
    if (c >= U'a' && c <= U'z') return true;
    // 0xF7 is the division sign, which sits among the letters.
    if (c >= 0xE0 && c <= 0xFE) return c != 0xF7;
    // 0x131, the dotless i, is odd like the small letters around it, but its capital is the plain
    // I.
    return c != 0x131 && PairedLower(c);
}

// Valid only for characters that IsLowerLetter accepts: 0xE9 becomes 0xC9, and 0x101 becomes
// 0x100.
char32_t ToUpperLetter(char32_t c) {
    if (c <= 0xFE) return c - 32;
    return c - 1;
}

float LineWidth(const std::vector<Placed>& line, size_t end) {
    while (end > 0 && IsSpace(line[end - 1])) --end;
    float w = 0;
    for (size_t i = 0; i < end; ++i) w += line[i].advance;
    return w;
}

}  // namespace

TextStyle TextLayout::StyleOf(const Text& label) {
    TextStyle s;
    s.fontSize = label.fontSize;
    s.color = label.color;
    s.alignment = label.alignment;
    s.richText = label.richText;
    s.wordWrap = label.wordWrapping;
    s.lineSpacing = label.lineSpacing;
    s.spriteAsset = label.spriteAsset;
    s.maxVisibleCharacters = label.maxVisibleCharacters;
    s.smallCaps = label.smallCaps;
    return s;
}

TextLayoutResult TextLayout::Layout(const std::string& text, const TextStyle& style, float boxWidth,
                                    float boxHeight) {
    TextLayoutResult out;
    if (text.empty()) return out;
    std::vector<RichUnit> units = RichText::Parse(text, style.fontSize, style.richText);
    if (style.smallCaps)
        for (auto& u : units)
            if (u.kind == RichUnit::Char && IsLowerLetter(u.ch)) {
                u.ch = ToUpperLetter(u.ch);
                // Done before any advance is taken, so wrapping sees the reduced size: a letter at
                // 20 is laid out at 16.
                u.size *= SmallCapsScale;
            }

    // Place every unit with its face and advance, then break into lines.
    std::vector<std::vector<Placed>> lines(1);
    bool wrap = style.wordWrap && boxWidth > 0;
    int visible = 0;
    for (auto& u : units) {
        if (u.kind == RichUnit::LineBreak) {
            lines.emplace_back();
            continue;
        }
        Placed p;
        p.unit = &u;
        p.px = PixelSize(u.size);
        // Spaces and sprites count towards the visible limit, line breaks do not.
        p.index = visible++;
        if (u.kind == RichUnit::Sprite) {
            p.sprite = FindSprite(u, style);
            p.advance = SpriteWidth(p);
        } else {
            p.font = FontLibrary::FontFor(u.ch);
            p.advance = FontLibrary::Advance(p.font, p.px, u.bold, u.ch);
        }
        auto& line = lines.back();
        // A space never starts a new line; it may hang over the edge, since trailing spaces have
        // no width. The 0.01 absorbs rounding in the summed advances. Example with 10 per
        // character and a box of 50: "abc d" fits exactly, then "e" would make 60, so "d" moves
        // down and "e" joins it.
        if (wrap && !line.empty() && !IsSpace(p) &&
            LineWidth(line, line.size()) + p.advance > boxWidth + 0.01f) {
            // Move the last word to a new line; break inside it only when it fills the line alone.
            size_t cut = line.size();
            while (cut > 0 && !IsSpace(line[cut - 1])) --cut;
            std::vector<Placed> next;
            // A cut of 0 means the line is one unbroken word; it stays, and the new unit begins
            // the next line alone.
            if (cut > 0) {
                next.assign(line.begin() + long(cut), line.end());
                line.erase(line.begin() + long(cut), line.end());
            }
            lines.push_back(std::move(next));
        }
        // Goes through lines.back() again because the push above may have moved the lines and left
        // the reference line dangling.
        lines.back().push_back(p);
    }
    out.characterCount = visible;
    int maxVisible = style.maxVisibleCharacters < 0 ? visible : style.maxVisibleCharacters;

    // Measure lines: height from the largest face on it, width without trailing spaces.
    struct LineBox {
        float ascent = 0, height = 0, width = 0;
    };
    std::vector<LineBox> boxes(lines.size());
    // A line spacing of 10 at font size 36 adds 3.6 between lines.
    float spacing = style.lineSpacing / 100.0f * style.fontSize;
    for (size_t l = 0; l < lines.size(); ++l) {
        LineBox& b = boxes[l];
        int basePx = PixelSize(style.fontSize);
        // A blank line has no unit to measure, so it takes the height of the first font at the
        // base size.
        if (lines[l].empty()) {
            b.ascent = float(FontLibrary::Ascent(0, basePx, false));
            b.height = float(FontLibrary::LineSkip(0, basePx, false));
        }
        for (auto& p : lines[l]) {
            b.ascent = std::max(b.ascent, float(FontLibrary::Ascent(p.font, p.px, p.unit->bold)));
            b.height = std::max(b.height, float(FontLibrary::LineSkip(p.font, p.px, p.unit->bold)));
        }
        b.width = LineWidth(lines[l], lines[l].size());
        out.width = std::max(out.width, b.width);
        out.height += b.height + (l > 0 ? spacing : 0);
    }
    out.lineCount = int(lines.size());

    // Relies on the order of TextAlign: three columns (left, centre, right) in rows of top,
    // middle, bottom. Value 5 is right and middle.
    int h = int(style.alignment) % 3, v = int(style.alignment) / 3;
    float top = 0;
    // Text taller than the box gives a negative top and so overflows equally above and below.
    if (boxHeight > 0 && v == 1) top = (boxHeight - out.height) / 2;
    if (boxHeight > 0 && v == 2) top = boxHeight - out.height;
    // Without a box, lines align against the widest one.
    float alignWidth = boxWidth > 0 ? boxWidth : out.width;
    float y = top;
    for (size_t l = 0; l < lines.size(); ++l) {
        const LineBox& b = boxes[l];
        if (l > 0) y += spacing;
        float baseline = y + b.ascent;
        float x = h == 0 ? 0 : h == 1 ? (alignWidth - b.width) / 2 : alignWidth - b.width;
        auto& line = lines[l];
        size_t end = line.size();
        while (end > 0 && IsSpace(line[end - 1])) --end;
        size_t i = 0;
        while (i < end) {
            const Placed& p = line[i];
            // Ends this line only; later lines hold higher indexes and stop at their first unit.
            if (p.index >= maxVisible) break;
            if (p.unit->kind == RichUnit::Sprite) {
                TextSpriteBox s;
                s.sprite = p.sprite;
                s.height = float(p.px);
                s.width = p.advance;
                s.x = x;
                // A fifth of the sprite hangs below the baseline: at 20 pixels, 16 are above and 4
                // below.
                s.y = baseline - 0.8f * float(p.px);
                out.sprites.push_back(s);
                x += p.advance;
                ++i;
                continue;
            }
            // A run: the same face, size, weight and colour, up to the visible limit.
            TextRun run;
            run.font = p.font;
            run.pixelSize = p.px;
            run.bold = p.unit->bold;
            run.colorTagged = p.unit->color.has_value();
            run.color = p.unit->color.value_or(style.color);
            size_t j = i;
            // The first pass compares p with itself, so a run holds at least one character and i
            // moves on. Tagged and untagged text never share a run, even in equal colours.
            while (j < end) {
                const Placed& q = line[j];
                if (q.index >= maxVisible || q.unit->kind != RichUnit::Char || q.font != p.font ||
                    q.px != p.px || q.unit->bold != p.unit->bold ||
                    q.unit->color.has_value() != run.colorTagged ||
                    (run.colorTagged && !(*q.unit->color == *p.unit->color)))
                    break;
                Utf8::Append(run.text, q.unit->ch);
                ++j;
            }
            run.width = float(FontLibrary::RunWidth(run.font, run.pixelSize, run.bold, run.text));
            run.height = float(FontLibrary::Height(run.font, run.pixelSize, run.bold));
            run.x = x;
            // Each face hangs from the common baseline by its own ascent: with ascents 30 and 15
            // on one line, the smaller run starts 15 lower.
            run.y = baseline - float(FontLibrary::Ascent(run.font, run.pixelSize, run.bold));
            x += run.width;
            out.runs.push_back(std::move(run));
            i = j;
        }
        y += b.height;
    }
    return out;
}

glm::vec2 TextLayout::Measure(const std::string& text, const TextStyle& style, float wrapWidth) {
    TextStyle s = style;
    s.wordWrap = wrapWidth > 0 && style.wordWrap;
    // No runs or sprites are built with a limit of 0, while the measured size stays the same.
    s.maxVisibleCharacters = 0;
    auto r = Layout(text, s, wrapWidth, 0);
    return {r.width, r.height};
}

}  // namespace engine
