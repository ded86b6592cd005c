// Texts of 64-bit integers: the idle-style short notation and ordinals.
#pragma once

#include <cstdint>
#include <string>

namespace QXPackage {

struct LongExtension {
    // Up to a million (included) the whole number with group separators
    // ("1,000,000"); above it, groups of three digits dropped with one letter per
    // group: 1,000,001 gives "1,000A", 1e12 "1,000C". The grouping multiplies by
    // 0.0010000000474974513 (the single-precision 0.001), so exact powers of 1,000
    // end one group further on. A negative number gets "-" in front; the smallest
    // 64-bit integer gives "-9,223E".
    static std::string ToFormatted(int64_t num);
    static std::string& ToFormatted(std::string& sb, int64_t num);
    // The English rule whatever the language: "1st", "2nd", "3rd", "{0}th".
    static std::string ToOrdinal(int64_t num, bool toUpper);
};

}  // namespace QXPackage
