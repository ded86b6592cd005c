// Texts of 32-bit integers: K/M/G short amounts and ordinals in the selected
// language.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace QXPackage {

struct IntExtension {
    // The whole number below 1,000 (negative numbers too: "-5000"); from 1,000 on,
    // num / 1,000 with at most one decimal and "K" ("1.5K"), from a million "M",
    // from a billion "G" (the division in single precision).
    static std::string ToFormatted(int num);
    static std::string& ToFormatted(std::string& sb, int num);
    // By Localization::mLanguage: "korean" "{0}위", "japanese" "{0}位",
    // "chTraditional" and "chSimple" "第{0}名", any other the English rule
    // ("1st", "2nd", "3rd", "{0}th"; "1ST" ... in upper case).
    static std::string ToOrdinal(int num, bool toUpper);

    // Random values from the engine generator; integer ranges exclude the upper end.
    static int PickRand(int max);
    // For (start, count): an integer in [start, start + count).
    static int PickOne(const glm::ivec2& range);
    // True when a draw in [0, 100) is below the percentage.
    static bool ToCoinFlipping(int ratio);
    static bool IsWithin(int value, int minimum, int maximum) { return minimum <= value && value <= maximum; }
    template <class T>
    static bool IsInRange(int value, const std::vector<T>& list) {
        return value >= 0 && size_t(value) < list.size();
    }
    template <class T>
    static T PickOneOrDefault(int value, const std::vector<T>& list) {
        return IsInRange(value, list) ? list[size_t(value)] : T{};
    }
};

}  // namespace QXPackage
