/*
 * Turns label text with tags into a flat list of units that each carry their final size, colour
 * and weight. Parse walks the text once with a stack of styles: an opening tag pushes a changed
 * copy of the top, a closing tag pops, and each unit takes the style on top when it is emitted.
 * The small readers for attributes, sizes and colours report failure by returning false, and Parse
 * then shows the tag as plain characters. StripTags runs the same parser, so both agree on what
 * counts as a tag.
 */
#include "engine/text/RichText.h"

#include <cctype>
#include <cstdlib>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

std::string Lower(std::string s) {
    // The cast matters: tolower is undefined for negative values, which the bytes of UTF-8 text
    // can be where char is signed.
    for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Unquote(std::string v) {
    if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
        return v.substr(1, v.size() - 2);
    return v;
}

// "sprite=\"a\" name=x" -> {{"sprite","a"}, {"name","x"}}; values may be quoted.
std::vector<std::pair<std::string, std::string>> Attributes(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t i = 0;
    // Each round reads one key with its optional value. Keys are lowered but values keep their
    // case, and a value without a key is dropped.
    while (i < body.size()) {
        while (i < body.size() && body[i] == ' ') ++i;
        size_t k = i;
        while (i < body.size() && body[i] != '=' && body[i] != ' ') ++i;
        std::string key = Lower(body.substr(k, i - k));
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                char q = body[i];
                size_t end = body.find(q, i + 1);
                // A quote that is never closed takes the rest of the body; i then lies past the
                // end and the loop stops.
                if (end == std::string::npos) end = body.size();
                value = body.substr(i + 1, end - i - 1);
                i = end + 1;
            } else {
                size_t v = i;
                while (i < body.size() && body[i] != ' ') ++i;
                value = body.substr(v, i - v);
            }
        }
        if (!key.empty()) out.emplace_back(key, value);
    }
    return out;
}

// Percent and em refer to the label's base size, not the enclosing tag's: with base 36, "80%"
// gives 28.8 even inside another size tag. A signed plain number is relative to the current size,
// so "+4" inside 20 gives 24. An unknown unit or a negative result returns false, and out must
// then be ignored.
bool ParseSize(const std::string& raw, float base, float current, float& out) {
    std::string v = Lower(Unquote(raw));
    if (v.empty()) return false;
    char* end = nullptr;
    float x = std::strtof(v.c_str(), &end);
    // What follows the number is the unit; end points into v, so v has to outlive it.
    std::string unit(end);
    if (end == v.c_str()) return false;
    if (unit == "%")
        out = base * x / 100.0f;
    else if (unit == "em")
        out = base * x;
    else if (unit.empty() || unit == "px")
        out = (v[0] == '+' || v[0] == '-') ? current + x : x;
    else
        return false;
    return out >= 0;
}

// The state that one open tag sets. Every entry is a full copy, so popping restores all three
// values at once.
struct Style {
    float size;
    std::optional<Color> color;
    int bold = 0;
};

}  // namespace

// Leaves out untouched when a name is unknown.
bool RichText::ParseColor(const std::string& raw, Color& out) {
    std::string v = Unquote(raw);
    if (v.size() == 4 && v[0] == '#') {
        std::string longForm = "#";
        // Doubles each digit of the short form: "#f80" becomes "#ff8800".
        for (int i = 1; i < 4; ++i) longForm += std::string(2, v[size_t(i)]);
        return Color::Parse(longForm, out);
    }
    if (!v.empty() && v[0] == '#') return Color::Parse(v, out);
    static const std::pair<const char*, Color> named[] = {{"black", {0, 0, 0, 1}},
                                                          {"blue", {0, 0, 1, 1}},
                                                          {"green", {0, 1, 0, 1}},
                                                          {"orange", {1, 0.5f, 0, 1}},
                                                          {"purple", {0.63f, 0.13f, 0.94f, 1}},
                                                          {"red", {1, 0, 0, 1}},
                                                          {"white", {1, 1, 1, 1}},
                                                          {"yellow", {1, 1, 0, 1}}};
    std::string l = Lower(v);
    for (auto& [n, c] : named)
        if (l == n) {
            out = c;
            return true;
        }
    return false;
}

std::vector<RichUnit> RichText::Parse(const std::string& text, float baseSize, bool rich) {
    std::vector<RichUnit> out;
    // The bottom entry is the label's own style and is never popped, so back() is always valid.
    std::vector<Style> stack{{baseSize, std::nullopt, 0}};
    auto emit = [&](RichUnit u) {
        const Style& s = stack.back();
        u.size = s.size;
        u.color = s.color;
        u.bold = s.bold > 0;
        out.push_back(std::move(u));
    };
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\r') {
            ++i;
            continue;
        }
        // Comes before the rich check, so line breaks work with rich text off as well.
        if (c == '\n' || (c == '\\' && i + 1 < text.size() && text[i + 1] == 'n')) {
            RichUnit u;
            u.kind = RichUnit::LineBreak;
            emit(u);
            i += c == '\n' ? 1 : 2;
            continue;
        }
        if (rich && c == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string body = text.substr(i + 1, close - i - 1);
                std::string lower = Lower(body);
                Style top = stack.back();
                bool handled = true;
                if (lower == "b") {
                    top.bold++;
                    stack.push_back(top);
                } else if (lower == "/b" || lower == "/size" || lower == "/color") {
                    // The kind of closing tag is not compared: in "<b><size=20>x</b>" the last tag
                    // ends the size and bold stays on. A closing tag with nothing open is
                    // swallowed.
                    if (stack.size() > 1) stack.pop_back();
                } else if (lower == "br") {
                    RichUnit u;
                    u.kind = RichUnit::LineBreak;
                    emit(u);
                } else if (lower.rfind("size=", 0) == 0) {
                    float size;
                    // Read from body, not lower, as are colours and sprite names, so the original
                    // case reaches the readers.
                    handled = ParseSize(body.substr(5), baseSize, top.size, size);
                    if (handled) {
                        top.size = size;
                        stack.push_back(top);
                    }
                } else if (lower.rfind("color=", 0) == 0) {
                    Color col;
                    handled = ParseColor(body.substr(6), col);
                    if (handled) {
                        top.color = col;
                        stack.push_back(top);
                    }
                } else if (lower.rfind("sprite", 0) == 0 &&
                           (lower.size() == 6 || lower[6] == ' ' || lower[6] == '=')) {
                    RichUnit u;
                    u.kind = RichUnit::Sprite;
                    for (auto& [k, v] : Attributes(body)) {
                        if (k == "sprite")
                            u.spriteAsset = v;
                        else if (k == "name")
                            u.spriteName = v;
                    }
                    // Without a name there is nothing to draw, so the tag stays visible as text.
                    handled = !u.spriteName.empty();
                    if (handled) emit(u);
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Also reached by a "<" whose tag was not handled: only that one character is emitted and
        // reading resumes behind it. In "<x<b>" the "<x" is therefore shown and "<b>" still takes
        // effect.
        RichUnit u;
        // Next moves i past the character it reads, which is what advances the loop here.
        u.ch = Utf8::Next(text, i);
        emit(u);
    }
    return out;
}

std::string RichText::StripTags(const std::string& text) {
    std::string out;
    // Tags that Parse does not accept come back as characters and so remain in the result.
    for (auto& u : Parse(text, 1)) {
        if (u.kind == RichUnit::Char)
            Utf8::Append(out, u.ch);
        else if (u.kind == RichUnit::LineBreak)
            out += '\n';
    }
    return out;
}

}  // namespace engine
