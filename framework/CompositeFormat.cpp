/*
 * Copies the format from left to right and puts arguments in place of the numbered holes. Inserted
 * text is not scanned again, so braces inside an argument stay as they are. However many holes are
 * faulty, one call logs one warning.
 */
#include "framework/CompositeFormat.h"

#include "engine/core/Log.h"

namespace QXPackage {

std::string CompositeFormat::Apply(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    bool faulty = false;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // A single closing brace outside a hole is copied without counting as a fault.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') ++i;
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t close = format.find('}', i);
        size_t j = i + 1;
        size_t index = 0;
        bool digits = false;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
            index = index * 10 + size_t(format[j] - '0');
            digits = true;
            ++j;
        }
        // The digits must run up to a brace, comma or colon: {0:N} is a hole, {0x} is not.
        bool ends = j < format.size() && (format[j] == '}' || format[j] == ',' || format[j] == ':');
        if (close == std::string_view::npos || !digits || !ends || index >= args.size()) {
            faulty = true;
            out += c;
            // Only the opening brace has been copied; the rest of the faulty hole follows as
            // ordinary text.
            continue;
        }
        out += args[index];
        // Lands on the closing brace, which the loop's own step then passes, along with any width
        // or format.
        i = close;
    }
    if (faulty) engine::Log::Warningf("text format '{}' has a hole without its argument", format);
    return out;
}

}  // namespace QXPackage
