#include "engine/reflect/LoadContext.h"

#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A small scanner over JSON text that follows a pointer and reports the line of
// the value it names.
class JsonLocator {
public:
    JsonLocator(const std::string& t) : s(t) {}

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

}  // namespace

int LineOfOffset(const std::string& text, size_t offset) {
    int line = 1;
    for (size_t k = 0; k < offset && k < text.size(); ++k)
        if (text[k] == '\n') ++line;
    return line;
}

int JsonLineOf(const std::string& text, const std::vector<std::string>& pointer) {
    return JsonLocator(text).Find(pointer);
}

std::string LoadContext::Pointer() const {
    std::string p;
    for (auto& k : _path) p += "/" + k;
    return p.empty() ? "/" : p;
}

int LoadContext::Line() const {
    return _text ? JsonLineOf(*_text, _path) : 0;
}

void LoadContext::Error(std::string_view message) {
    _failed = true;
    Log::Errorf("{}:{}: {}: {}", _file, Line(), Pointer(), message);
}

void LoadContext::Warning(std::string_view message) {
    Log::Warningf("{}:{}: {}: {}", _file, Line(), Pointer(), message);
}

}  // namespace engine
