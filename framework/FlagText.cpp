/*
 * Splits a flag text at its colons and converts the second part strictly, so a malformed value
 * rejects the whole text instead of being read as 0.
 */
#include "framework/FlagText.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "engine/core/Log.h"

namespace QXPackage {
namespace {

// A decimal 32-bit integer with optional surrounding white space and sign.
std::optional<int> ParseInt32(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // from_chars takes a minus but no plus, so the plus is skipped here; the digit check keeps
    // "+-5" from passing as -5.
    if (begin < end && text[begin] == '+') {
        ++begin;
        if (begin == end || !std::isdigit(static_cast<unsigned char>(text[begin]))) return std::nullopt;
    }
    if (begin == end) return std::nullopt;
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end, value);
    // Refuses leftovers, as in "3x", and values outside 32 bits.
    if (ec != std::errc() || ptr != text.data() + end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<FlagText> FlagText::Parse(const std::string& text) {
    FlagText out;
    size_t colon = text.find(':');
    out.name = text.substr(0, colon);
    if (colon == std::string::npos) return out;
    size_t next = text.find(':', colon + 1);
    // "a:3:x" gives "3"; "a:" gives an empty text, which is refused.
    std::string valueText =
        text.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
    auto value = ParseInt32(valueText);
    if (!value) {
        engine::Log::Errorf("flag text '{}': '{}' is not a whole number; the text is ignored", text,
                            valueText);
        return std::nullopt;
    }
    out.hasValue = true;
    out.value = *value;
    return out;
}

}  // namespace QXPackage
