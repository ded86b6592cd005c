/*
 * Turns a position in a JSON document into a line number and puts it in front of load errors and
 * warnings. A LoadContext keeps the path of keys it is inside; when a message is logged, that path
 * is looked up in an index of the whole text, built once and kept per thread. If the index has no
 * such pointer, a plain scan follows the path from the start of the text. Both passes read the raw
 * characters, because the parsed JSON values passed around here carry no positions.
 */
#include "engine/reflect/LoadContext.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A small scanner over JSON text that follows a pointer and reports the line of
// the value it names.
class JsonLocator {
public:
    // Refers to the text without copying it. The position only moves forward, so each search needs
    // a new locator.
    JsonLocator(const std::string& t) : s(t) {}

    // Goes down one level per key and leaves the position at the value found. For {"a": [1, 2]}
    // and the path "a", "1" it matches the key a, enters the list, skips one value and its comma,
    // and stops at the 2. An empty path gives the line of the root value.
    int Find(const std::vector<std::string>& ptr) {
        Skip();
        for (const auto& key : ptr) {
            Skip();
            if (i >= s.size()) return 0;
            if (s[i] == '{') {
                ++i;
                bool found = false;
                while (true) {
                    Skip();
                    if (i >= s.size() || s[i] == '}') return 0;
                    std::string k = ReadString();
                    Skip();
                    if (i < s.size() && s[i] == ':') ++i;
                    Skip();
                    if (k == key) {
                        found = true;
                        break;
                    }
                    SkipValue();
                    Skip();
                    if (i < s.size() && s[i] == ',') ++i;
                }
                if (!found) return 0;
            } else if (s[i] == '[') {
                ++i;
                size_t want = 0;
                try {
                    // An index arrives as text; a key that is no number cannot name a list element
                    // and gives 0.
                    want = std::stoul(key);
                } catch (...) {
                    return 0;
                }
                for (size_t n = 0; n < want; ++n) {
                    Skip();
                    if (i >= s.size() || s[i] == ']') return 0;
                    SkipValue();
                    Skip();
                    if (i < s.size() && s[i] == ',') ++i;
                }
                Skip();
            } else {
                return 0;
            }
        }
        Skip();
        return LineOfOffset(s, i);
    }

private:
    void Skip() {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    }
    // Expects the position at the opening quote and leaves it behind the closing one. A backslash
    // is dropped and the character after it kept, so an escaped quote does not end the string.
    std::string ReadString() {
        std::string out;
        if (i >= s.size() || s[i] != '"') return out;
        ++i;
        while (i < s.size() && s[i] != '"') {
            if (s[i] == '\\' && i + 1 < s.size()) ++i;
            out += s[i++];
        }
        ++i;
        return out;
    }
    // Brackets of both kinds share one depth count, and the value ends when it returns to zero.
    // Strings are read as a whole, so a brace inside one, as in {"a": "}"}, is not counted.
    void SkipValue() {
        Skip();
        if (i >= s.size()) return;
        char c = s[i];
        if (c == '"') {
            ReadString();
        } else if (c == '{' || c == '[') {
            int depth = 0;
            while (i < s.size()) {
                char d = s[i];
                if (d == '"') {
                    ReadString();
                    continue;
                }
                if (d == '{' || d == '[') ++depth;
                if (d == '}' || d == ']') {
                    --depth;
                    if (depth == 0) {
                        ++i;
                        return;
                    }
                }
                ++i;
            }
        } else {
            while (i < s.size() && s[i] != ',' && s[i] != '}' && s[i] != ']') ++i;
        }
    }

    const std::string& s;
    size_t i = 0;
};

// The offset of every value of one document by its JSON pointer, and where its
// lines start: made in one pass the first time a line is asked for, so that the
// line of each reference a template holds is a look-up, not a scan from the
// start. Kept for the last document only; a different text (another address,
// size or sample of its bytes) makes it again.
class PointerIndex {
public:
    // One index per thread, so no lock is needed. The reference is good for the text passed in
    // only until the same thread asks for a different one.
    static PointerIndex& For(const std::string& text) {
        thread_local PointerIndex index;
        if (!index.Matches(text)) index.Build(text);
        return index;
    }

    // The line of the value at the pointer, or 0 when the pointer names none.
    int Line(const std::vector<std::string>& ptr) const {
        // Builds the key in the form Value records it: "fields" and "3" become "/fields/3", and
        // the root is the empty string.
        std::string key;
        for (const auto& k : ptr) {
            key += '/';
            key += k;
        }
        auto it = _offsets.find(key);
        if (it == _offsets.end()) return 0;
        auto after = std::upper_bound(_lineStarts.begin(), _lineStarts.end(), it->second);
        return int(after - _lineStarts.begin());
    }

private:
    bool Matches(const std::string& text) const {
        return _text == text.data() && _size == text.size() && _sample == Sample(text);
    }
    static uint64_t Sample(const std::string& text) {
        uint64_t h = 1469598103934665603ull;
        const size_t n = text.size();
        // Samples 64 places spread evenly from the first byte to the last; for 127 bytes that is
        // every second one. Empty text skips the loop, where n - 1 would wrap round.
        for (size_t k = 0; n > 0 && k < 64; ++k) {
            h ^= static_cast<unsigned char>(text[k * (n - 1) / 63]);
            h *= 1099511628211ull;
        }
        return h;
    }
    void Build(const std::string& text) {
        _text = text.data();
        _size = text.size();
        _sample = Sample(text);
        _offsets.clear();
        // The first line starts at 0, and each further one just after a newline: "ab\ncd" gives 0
        // and 3.
        _lineStarts.assign(1, 0);
        for (size_t k = 0; k < text.size(); ++k)
            if (text[k] == '\n') _lineStarts.push_back(k + 1);
        // The scan position is used only while building; the text pointer is cleared afterwards so
        // that none is kept.
        s = &text;
        i = 0;
        std::string pointer;
        Value(pointer, 0);
        s = nullptr;
    }
    void Skip() {
        while (i < s->size() && std::isspace(static_cast<unsigned char>((*s)[i]))) ++i;
    }
    std::string ReadString() {
        std::string out;
        if (i >= s->size() || (*s)[i] != '"') return out;
        ++i;
        while (i < s->size() && (*s)[i] != '"') {
            if ((*s)[i] == '\\' && i + 1 < s->size()) ++i;
            out += (*s)[i++];
        }
        ++i;
        return out;
    }
    // Records the value starting here under the pointer, then reads past it.
    void Value(std::string& pointer, int depth) {
        Skip();
        if (i >= s->size()) return;
        // The first entry stays when a key is repeated in one object, which is also the one
        // JsonLocator would find.
        _offsets.emplace(pointer, i);
        const char c = (*s)[i];
        if (depth > 256) return;  // deeper than any designer file; left unindexed
        if (c == '"') {
            ReadString();
        } else if (c == '{') {
            ++i;
            for (;;) {
                Skip();
                if (i >= s->size()) return;
                if ((*s)[i] == '}') {
                    ++i;
                    return;
                }
                if ((*s)[i] == ',') {
                    ++i;
                    continue;
                }
                if ((*s)[i] != '"') return;  // not JSON: stop indexing here
                const std::string key = ReadString();
                Skip();
                if (i < s->size() && (*s)[i] == ':') ++i;
                // One string serves the whole walk: each child adds its part and the length is cut
                // back afterwards, so "/a" becomes "/a/b" and then "/a" again for the next key.
                const size_t keep = pointer.size();
                pointer += '/';
                pointer += key;
                Value(pointer, depth + 1);
                pointer.resize(keep);
            }
        } else if (c == '[') {
            ++i;
            for (size_t n = 0;; ++n) {
                Skip();
                if (i >= s->size()) return;
                if ((*s)[i] == ']') {
                    ++i;
                    return;
                }
                if ((*s)[i] == ',') ++i;
                Skip();
                // A comma before the closing bracket adds no element.
                if (i < s->size() && (*s)[i] == ']') {
                    ++i;
                    return;
                }
                const size_t keep = pointer.size();
                pointer += '/';
                pointer += std::to_string(n);
                Value(pointer, depth + 1);
                pointer.resize(keep);
            }
        } else {
            while (i < s->size() && (*s)[i] != ',' && (*s)[i] != '}' && (*s)[i] != ']') ++i;
        }
    }

    // Only compared with the address of a later text, never read through.
    const char* _text = nullptr;
    size_t _size = 0;
    uint64_t _sample = 0;
    std::unordered_map<std::string, size_t> _offsets;
    std::vector<size_t> _lineStarts;
    const std::string* s = nullptr;
    size_t i = 0;
};

}  // namespace

// Counts the newlines before the offset; an offset past the end gives the last line.
int LineOfOffset(const std::string& text, size_t offset) {
    int line = 1;
    for (size_t k = 0; k < offset && k < text.size(); ++k)
        if (text[k] == '\n') ++line;
    return line;
}

int JsonLineOf(const std::string& text, const std::vector<std::string>& pointer) {
    // Line numbers start at 1, so 0 can mean that the index has no entry, and the scan gets its
    // turn.
    if (int line = PointerIndex::For(text).Line(pointer)) return line;
    return JsonLocator(text).Find(pointer);
}

std::string LoadContext::Pointer() const {
    std::string p;
    for (auto& k : _path) p += "/" + k;
    // The root is shown as "/" so that the message has no blank in place of the pointer.
    return p.empty() ? "/" : p;
}

int LoadContext::Line() const {
    return _text ? JsonLineOf(*_text, _path) : 0;
}

// Only marks and logs; reading goes on, so one load can report several mistakes. The caller has to
// check failed() at the end.
void LoadContext::Error(std::string_view message) {
    _failed = true;
    Log::Errorf("{}:{}: {}: {}", _file, Line(), Pointer(), message);
}

void LoadContext::Warning(std::string_view message) {
    Log::Warningf("{}:{}: {}: {}", _file, Line(), Pointer(), message);
}

}  // namespace engine
