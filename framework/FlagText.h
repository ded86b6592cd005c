// Reading the flag texts of designer data: a name, optionally followed by ":" and
// a decimal 32-bit value. A value that is not such a number is an authoring slip:
// it is logged and the text is not used.
#pragma once

#include <optional>
#include <string>

namespace QXPackage {

struct FlagText {
    std::string name;
    bool hasValue = false;
    int value = 0;

    // Splits at every colon; parts after the second are ignored.
    static std::optional<FlagText> Parse(const std::string& text);
};

}  // namespace QXPackage
