/*
 * Picks the suffix by the whole number, not its last digit, so 0 gives "0th" and -1 gives "-1th".
 */
#include "framework/OrdinalText.h"

namespace QXPackage {

std::string OrdinalText::English(int64_t num, bool toUpper) {
    std::string text = std::to_string(num);
    switch (num) {
        case 1:
            return text + (toUpper ? "ST" : "st");
        case 2:
            return text + (toUpper ? "ND" : "nd");
        case 3:
            return text + (toUpper ? "RD" : "rd");
        default:
            return EnglishOther(text, toUpper);
    }
}

std::string OrdinalText::EnglishOther(const std::string& numberText, bool toUpper) {
    return numberText + (toUpper ? "TH" : "th");
}

}  // namespace QXPackage
