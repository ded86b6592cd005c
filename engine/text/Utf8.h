// Small UTF-8 helpers for labels and text entry: decoding to code points and
// cutting texts by characters rather than bytes. Bad bytes decode as U+FFFD.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    // Decodes the code point at i and moves i past it.
    static char32_t Next(std::string_view s, size_t& i);
    static void Append(std::string& out, char32_t c);
    static size_t Length(std::string_view s);
    // The first n characters.
    static std::string Prefix(std::string_view s, size_t n);
    static std::string DropLast(std::string_view s);
    // Upper case for the Latin letters (ASCII, Latin-1 and Latin Extended-A);
    // other scripts stay as they are.
    static std::string ToUpper(std::string_view s);
};

}  // namespace engine
