/*
 * Turns a tagged UTF-8 string into byte offsets, one for each count of visible characters, and
 * shows a growing prefix of it. Begin builds the offsets and Apply picks one by progress, so Begin
 * has to run first.
 */
#include "engine/tween/TypingStep.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/ui/Text.h"

namespace engine {
namespace {

// Length of a rich-text tag starting at i, or 0 when '<' starts no tag.
size_t TagLength(const std::string& s, size_t i) {
    // The shortest tag has three bytes, as in <b>, so a '<' closer to the end is plain text.
    if (s[i] != '<' || i + 2 >= s.size()) return 0;
    size_t j = i + 1;
    if (s[j] == '/') ++j;
    if (j >= s.size() || !(std::isalpha(static_cast<unsigned char>(s[j])) || s[j] == '#')) return 0;
    for (; j < s.size(); ++j) {
        if (s[j] == '>') return j - i + 1;
        if (s[j] == '<' || s[j] == '\n') return 0;
    }
    return 0;
}

bool IsSpriteTag(const std::string& s, size_t i, size_t len) {
    return len > 7 && s.compare(i + 1, 6, "sprite") == 0;
}

size_t CodePointLength(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::vector<size_t> TypingStep::Cuts(const std::string& text) {
    std::vector<size_t> cuts{0};
    size_t i = 0;
    while (i < text.size()) {
        size_t tag = TagLength(text, i);
        if (tag > 0 && !IsSpriteTag(text, i, tag)) {
            i += tag;
            continue;
        }
        i += tag > 0 ? tag : CodePointLength(static_cast<unsigned char>(text[i]));
        // A character cut short at the end of the text would otherwise step past it.
        if (i > text.size()) i = text.size();
        cuts.push_back(i);
    }
    // Tags that follow a visible character go with it.
    for (size_t k = 0; k < cuts.size(); ++k) {
        size_t j = cuts[k];
        while (j < text.size()) {
            size_t tag = TagLength(text, j);
            if (tag == 0 || IsSpriteTag(text, j, tag)) break;
            j += tag;
        }
        // Entry 0 stays 0 unless the text holds nothing but tags. For "<b>Hi</b>" the offsets 0,
        // 4, 5 become 0, 4, 9.
        if (k > 0 || j == text.size()) cuts[k] = j;
    }
    return cuts;
}

TypingStep::TypingStep(Text* label, std::string text, float seconds) : _label(label), _text(std::move(text)) {
    duration = seconds;
}

void TypingStep::Begin() {
    _cuts = Cuts(_text);
    // No count equals -1, so the first Apply always writes the label.
    _shown = -1;
}

void TypingStep::Apply(float progress) {
    int visible = int(_cuts.size()) - 1;
    float p = std::clamp(progress, 0.0f, 1.0f);
    // The small addend keeps a product rounded down to 2.99999 from showing two characters instead
    // of three.
    int n = std::clamp(int(std::floor(p * float(visible) + 1e-4f)), 0, visible);
    if (n == _shown) return;
    _shown = n;
    _label->text = _text.substr(0, _cuts[size_t(n)]);
}

}  // namespace engine
